#pragma once
// The game's application delegate derives from this. Constructing one makes
// it the process's application; destroying it clears that only if it is still
// the registered one, so a replacement made first stays registered.
namespace engine {

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, samples = 0;
};

class Application {
public:
    Application();
    virtual ~Application();
    static Application* instance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void initGLContextAttrs() {}

    static void setGLContextAttrs(const GLContextAttrs& a);
    static GLContextAttrs glContextAttrs();
};

}  // namespace engine
