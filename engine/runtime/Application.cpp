/*
 * Holds the registered Application and the GL context attributes in two variables of this file,
 * shared by the static functions and the constructor and destructor.
 */
#include "engine/runtime/Application.h"

namespace engine {

namespace {
Application* current = nullptr;
GLContextAttrs attrs;
}  // namespace

Application::Application() { current = this; }

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::instance() { return current; }
void Application::setGLContextAttrs(const GLContextAttrs& a) { attrs = a; }
GLContextAttrs Application::glContextAttrs() { return attrs; }

}  // namespace engine
