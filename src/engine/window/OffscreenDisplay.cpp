/*
 * Makes a surfaceless OpenGL ES 3 context current through EGL, then builds the GlDevice on it. The
 * constructor throws if Open fails, and ~Native still runs then, since _native is already built.
 */
#include "engine/window/OffscreenDisplay.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <optional>
#include <stdexcept>

#include "engine/render/device/GlDevice.h"

namespace engine {

struct OffscreenDisplay::Native {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  std::optional<GlDevice> device;

  bool Open() {
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // No surface is ever attached, so the context needs no framebuffer config.
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    return context != EGL_NO_CONTEXT &&
           eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
  }

  // The display itself stays open: closing it unloads a driver that does not free its globals.
  ~Native() {
    // The device goes while its context is still current; the context is then detached, because
    // EGL puts off destroying a current one.
    device.reset();
    if (context == EGL_NO_CONTEXT) return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
  }
};

OffscreenDisplay::OffscreenDisplay() : _native(std::make_unique<Native>()) {
  if (!_native->Open()) throw std::runtime_error("No OpenGL ES 3 graphics driver was found");
  _native->device.emplace();
}

OffscreenDisplay::~OffscreenDisplay() = default;

}  // namespace engine
