// Counted and weak pointers: a counted one never turns into a plain pointer by
// itself, and a weak one reads null once its node is gone, however it went.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "engine/action/Action.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

// `Node* n = Node::create();` would dangle at the end of the line.
static_assert(!std::is_convertible_v<RefPtr<Node>, Node*>);
static_assert(!std::is_constructible_v<Node*, RefPtr<Node>>);
static_assert(!std::is_convertible_v<WeakPtr<Node>, Node*>);
// A weak handle takes what a plain pointer would: a sprite for a node, never a node for a sprite.
static_assert(std::is_constructible_v<WeakPtr<Node>, RefPtr<Sprite>>);
static_assert(!std::is_constructible_v<WeakPtr<Sprite>, RefPtr<Node>>);
static_assert(std::is_convertible_v<RefPtr<Sprite>, RefPtr<Node>>);

namespace {

struct RefTest : ::testing::Test {
    Scene* scene = nullptr;
    void SetUp() override {
        director().reset();
        director().setFixedStep(1.0 / 60);
        auto s = Scene::create();
        scene = s.get();
        director().runWithScene(s);
    }
    void TearDown() override { director().reset(); }
    void run(double seconds) {
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) director().tick(1.0 / 60);
    }
};

}  // namespace

TEST_F(RefTest, WeakPointerIsValidWhileTheNodeLivesAndNullOnceItIsReleased) {
    struct Case {
        const char* name;
        // Takes the node (a child of a child of the scene) out of the game;
        // `keep` may hold it.
        std::function<void(Node* parent, Node* node, RefPtr<Node>& keep)> remove;
        bool goneAfterTheFrame;
    };
    const Case cases[] = {
        {"removed from its parent", [](Node*, Node* n, RefPtr<Node>&) { n->removeFromParent(); }, true},
        {"its parent removed", [](Node* p, Node*, RefPtr<Node>&) { p->removeFromParent(); }, true},
        {"removes itself by an action",
         [](Node*, Node* n, RefPtr<Node>&) { n->runAction(Sequence::create({DelayTime::create(0), RemoveSelf::create()})); },
         true},
        {"removed but kept by a counted pointer",
         [](Node*, Node* n, RefPtr<Node>& keep) {
             keep = RefPtr<Node>(n);
             n->removeFromParent();
         },
         false},
        {"removed and added elsewhere in the same frame",
         [](Node* p, Node* n, RefPtr<Node>& keep) {
             keep = RefPtr<Node>(n);
             n->removeFromParent();
             p->getParent()->addChild(keep);
             keep = nullptr;
         },
         false},
        {"still in the tree", [](Node*, Node*, RefPtr<Node>&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeakPtr<Node> parent = scene->addChild(Node::create());
        Sprite* node = parent->addChild(Sprite::create("none.png"));
        WeakPtr<Sprite> weak = node;
        WeakPtr<Node> asNode = weak.get();
        run(0.1);
        ASSERT_EQ(weak.get(), node);
        RefPtr<Node> keep;
        c.remove(parent.get(), node, keep);
        // Whatever happened, the node is there until the frame's releases.
        EXPECT_EQ(weak.get(), node);
        run(0.1);
        EXPECT_EQ(weak.get() == nullptr, c.goneAfterTheFrame);
        EXPECT_EQ(asNode.get() == nullptr, c.goneAfterTheFrame);
        EXPECT_EQ(bool(weak), !c.goneAfterTheFrame);
        if (weak) {
            EXPECT_EQ(weak->getPicture(), "none.png");
        }

        // And it goes once nothing holds it any more.
        keep = nullptr;
        if (parent) parent->removeFromParent();
        if (weak && weak->getParent()) weak->removeFromParent();
        run(0.1);
        EXPECT_EQ(weak.get(), nullptr);
    }
}

TEST_F(RefTest, CopiesOfAWeakPointerOutliveTheirNode) {
    RefPtr<Sprite> node = Sprite::create("none.png");
    WeakPtr<Node> first = node;
    WeakPtr<Node> copy = first;
    WeakPtr<Node> moved = std::move(WeakPtr<Node>(first));
    WeakPtr<Node> reassigned = Node::create();  // a node gone at once
    EXPECT_EQ(reassigned.get(), nullptr);
    reassigned = copy;
    for (const WeakPtr<Node>* w : {&first, &copy, &moved, &reassigned}) EXPECT_EQ(w->get(), node.get());

    node = nullptr;
    for (const WeakPtr<Node>* w : {&first, &copy, &moved, &reassigned}) EXPECT_EQ(w->get(), nullptr);
    first = nullptr;
    EXPECT_FALSE(first);
    EXPECT_EQ(WeakPtr<Node>().get(), nullptr);
}

TEST_F(RefTest, WeakPointerReadsNullInsideTheNodesOwnDestructor) {
    struct Watched : Node {
        WeakPtr<Node>* self = nullptr;
        bool* sawItself = nullptr;
        ~Watched() override { *sawItself = self->get() != nullptr; }
    };
    bool sawItself = true;
    WeakPtr<Node> weak;
    {
        RefPtr<Watched> n = make<Watched>();
        n->sawItself = &sawItself;
        n->self = &weak;
        weak = n;
    }
    EXPECT_FALSE(sawItself);
    EXPECT_EQ(weak.get(), nullptr);
}
