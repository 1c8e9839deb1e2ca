#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/math/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/device/GlProgram.h"

namespace engine {

class Shader;

/// Turns draw lists into OpenGL ES calls. One exists only while a `Window` or an
/// `OffscreenDisplay` does, and nothing outside the render folder needs it. What a software
/// driver is spared has a file each: backdrops, layers, the cover, depth and samplers.
class GlDevice {
 public:
  /// Null in a run that draws nothing.
  static GlDevice* Current();

  GlDevice();
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;
  ~GlDevice();

  /// Directs what follows at a rectangle of pixels of a texture, or of the window when it is null.
  void SetTarget(const RenderTexture* target, const Rect& viewport);
  void ClearColor(Color color);
  /// Forgets what hides what. Costs nothing until something writes depth again.
  void ClearDepth();
  /// `time` is what animated shaders see. The calls before `first` are left out, as what an opaque
  /// call hides (`DrawList::LastCover`).
  void Submit(const DrawList& list, float time, std::size_t first = 0);

  /// A view of the screen, as it will be drawn: its calls from `first` on, over `viewport`, and
  /// whether its depth starts afresh.
  struct ScreenView {
    const DrawList* list = nullptr;
    Rect viewport;
    std::size_t first = 0;
    bool depthCleared = true;
  };
  /// Before the views of a screen are drawn onto `target`, in the order given, finds the largest
  /// opaque box that a call of them lays from its picture, whose pixels every call drawn before it
  /// then leaves out, until `ForgetCover`.
  void FindCover(const RenderTexture* target, std::span<const ScreenView> views);
  void ForgetCover();

  /// Copies the current viewport into a texture of its size.
  void CopyViewportTo(const RenderTexture& copy);
  Bitmap ReadPixels(const RenderTexture& texture);
  /// Hands the driver what is still held back, such as a clear; before showing a frame.
  void Flush();
  /// Waits until everything submitted has been drawn.
  void Finish();

  /// Compiles a shader ahead of its use, logging its faults. `untextured` is for a call over a
  /// texture of plain white.
  const GlProgram& ProgramOf(const Shader* shader, bool cutsOut, bool untextured = false);
  void Release(const Texture& texture);
  /// Lets go of a render texture's depth and stencil buffer, once what is drawn into it is done;
  /// a later call that needs them gets new ones.
  void ReleaseDepth(const RenderTexture& texture);
  /// What the driver holds of textures' pixels: every level sent, and render textures' depth.
  std::size_t TextureBytes() const;
  /// Notes that the list's textures are in use this frame, in the scene given to `SetScene`,
  /// though its calls be left out under an opaque cover or laid from a copy.
  void NoteUse(const DrawList& list);
  /// What stands for the scene shown from now on.
  void SetScene(int scene);
  /// Lets go of the pixels of each texture read from a file that no list has used since `frame`,
  /// nor ever in the scene shown; they are read and sent again when a list uses it again.
  void LetGoOfTexturesUnusedSince(int frame);
  /// Sends again one texture let go of that the scene shown had used, or the largest level of one
  /// that it had read, if any is left, so that a scene that comes back has its textures again
  /// while its loading screen still stands.
  void BringBackOneTexture();

 private:
  struct StillCall;
  struct Opening;
  struct Backdrop;
  struct Layer;
  struct DepthBackdrop;
  /// The opaque pixels of a call's picture, as the lowest x and y of the target and the highest,
  /// and which call of which view lays them.
  struct Cover {
    const RenderTexture* target = nullptr;
    std::size_t view = 0;
    std::size_t call = 0;
    glm::ivec4 box{0};
  };

  /// Has the driver make the smaller levels of a texture of each shape of size that the game's
  /// textures have, so that what it compiles for them is compiled now.
  void MakeMipmapsOnce();
  /// Draws with the blur's shader once, so that what the driver compiles for it is compiled now.
  void CompileBlurOnce();
  static const Material& MaterialOf(const DrawList::State& state);
  static const Texture& TextureOf(const DrawList::State& state, const Material& material);
  void ApplyClear();
  void Upload(const DrawList& list);
  void Draw(const DrawList& list, const DrawList::Batch& batch, float time);
  /// Copies the view's first draw calls where they have given the same pixels before; how many of
  /// `batches` the copy stands for, none where they must be drawn.
  std::size_t CopyBackdrop(const DrawList& list, std::span<const DrawList::Batch> batches,
                           float time);
  /// Copies the first draw calls of a view that does not clear its colour, the first of them
  /// writing depth, where they are drawn over a backdrop's copy and have given the same pixels
  /// before; their depth is drawn again only where a later call meets it. How many of `batches`
  /// the copy stands for.
  std::size_t CopyDepthBackdrop(const DrawList& list, std::span<const DrawList::Batch> batches,
                                float time);
  /// Draws the depth of the calls that the depth backdrop's copy stands for within a box of the
  /// target, and no colour.
  void RestoreDepth(const glm::ivec4& box);
  /// Copies in a picture of the view's size that the call lays pixel for pixel over the whole
  /// view, opaque and untinted, where `covers` says that nothing drawn before it shows.
  bool CopyPicture(const DrawList& list, const DrawList::Batch& batch, bool covers);
  /// Lays a picture of a large call, or of its first triangles, that stays the same from frame to
  /// frame where it would be drawn, making it once; how many of its indices the picture stands for.
  std::uint32_t DrawFromLayer(const DrawList& list, const DrawList::Batch& batch, float time);
  /// What a draw call is drawn with, where it gives the same pixels whenever that is the same;
  /// with `withDepth`, it may write depth too.
  std::optional<StillCall> Record(const DrawList& list, const DrawList::Batch& batch,
                                  bool withDepth = false);
  /// The box of pixels of the target that triangles cover within the view, a pixel wider each
  /// way, as the lowest x and y and the highest; the whole view where one lies behind the eye.
  glm::ivec4 PixelsOf(const DrawList& list, std::uint32_t firstIndex,
                      std::uint32_t indexCount) const;
  /// Clears depth where a box reaches beyond what has been cleared since the view began to use it.
  void ClearDepthOver(const glm::ivec4& box);
  /// Draws a call that tests depth and writes none, testing only the triangles over what wrote it.
  void DrawOverDepth(const DrawList& list, const DrawList::Batch& batch, const Texture& texture,
                     const Material& material);
  /// Runs of a call's triangles, in its order, that lie over what wrote depth and apart from it:
  /// their first and last index, whether they lie over it, and the box of those that do.
  void ForEachDepthRun(
      const DrawList& list, const DrawList::Batch& batch,
      const std::function<void(std::uint32_t, std::uint32_t, bool, const glm::ivec4&)>& run) const;
  /// Draws triangles of a call, leaving out the cover's pixels while `_hiding`.
  void DrawElements(const DrawList& list, const DrawList::Batch& batch, const Material& material);
  /// How many of a list's calls lie under the cover.
  std::size_t HiddenUpTo(const DrawList& list) const;
  void ApplyClip(const std::optional<Vec4>& clip);
  void ApplyStencil(const DrawList::State& state);
  void ApplyBlendAndDepth(const DrawList::State& state, const Material& material);
  void ApplyProperties(const GlProgram& program, const Material& material);
  void ClearStencil(unsigned bits);
  /// Sends the texture's pixels where they have changed; a mipmapped one that `readsLargest` is
  /// false for is sent from its second level on until a call does read the largest.
  void Bind(const Texture& texture, int unit, bool readsLargest = true);
  /// Whether a draw call may read the largest level of its mipmapped texture.
  bool ReadsLargestLevel(const DrawList& list, const DrawList::Batch& batch, const Texture& texture,
                         const Material& material) const;
  /// Draws the call's triangles, with a sampler held to the one mipmap level that they read
  /// where the driver would otherwise work it out for each block of pixels.
  void DrawWithSamplers(const DrawList& list, const DrawList::Batch& batch, const Texture& texture,
                        const Material& material);
  void Create(const Texture& texture);
  /// Made the first time it is asked for, with colour only.
  unsigned FramebufferOf(const RenderTexture& texture);
  /// Lays the view-sized picture at the bottom left of a framebuffer over the viewport, pixel for
  /// pixel and unclipped, and leaves the target bound again.
  void CopyOntoView(unsigned source);
  /// Gives the render texture drawn into a depth and stencil buffer, cleared, the first time a
  /// call tests depth or a mask there: most, such as a blur's steps, never do.
  void GiveTargetDepth();

  unsigned _vertexArray = 0;
  /// Vertices, indices, and the indices of a call whose triangles are drawn in another order.
  unsigned _buffers[3] = {};
  /// While a call's triangles are drawn in another order, the box of pixels that they cover.
  std::optional<glm::ivec4> _movedBox;
  /// Each reads one level of a mipmapped texture, clamped and then repeating.
  unsigned _levelSamplers[8] = {};
  unsigned _boundSampler = 0;
  bool _isSoftware = false;
  const RenderTexture* _target = nullptr;
  glm::ivec4 _viewport{0};
  /// What the viewport was cleared to, until something else is drawn on it.
  std::optional<Color> _clearedTo;
  struct Clear {
    glm::ivec4 box{0};
    Color color;
  };
  /// A clear of the target that is still to be done.
  std::optional<Clear> _clear;
  std::vector<std::unique_ptr<Backdrop>> _backdrops;
  std::uint64_t _backdropUses = 0;
  std::vector<std::unique_ptr<Layer>> _layers;
  /// What the viewport of a target holds where it holds a backdrop's copy and nothing drawn over
  /// it since: which copy, as it was when laid.
  struct Under {
    const RenderTexture* target = nullptr;
    glm::ivec4 viewport{0};
    std::uint64_t version = 0;
  };
  std::optional<Under> _under;
  /// Counts what backdrops' copies have held, so that each state of one has a number of its own.
  std::uint64_t _copyVersions = 0;
  std::unique_ptr<DepthBackdrop> _depthBackdrop;
  /// While the depth of the calls that the depth backdrop's copy stands for is still to be drawn
  /// wherever a later call meets it.
  bool _depthPending = false;
  /// While only depth is drawn, within this box of the target.
  std::optional<glm::ivec4> _depthOnlyIn;
  const DrawList* _uploaded = nullptr;
  std::uint64_t _layerUses = 0;
  /// While a layer's picture is drawn, which is done as any other call.
  bool _intoLayer = false;
  /// While a backdrop's copy is drawn.
  bool _intoCopy = false;
  /// While the backdrops and layers of a texture let go of are.
  bool _forgetting = false;
  bool _depthInUse = false;
  /// While depth is in use, where it has been cleared, and where written since, in pixels of the
  /// target as the lowest x and y and the highest.
  glm::ivec4 _depthCleared{0};
  glm::ivec4 _depthWritten{0};
  std::optional<Cover> _cover;
  /// The views drawn up to the cover's, which is the last.
  std::vector<const DrawList*> _coverViews;
  /// While a call that the cover hides is drawn.
  bool _hiding = false;
  bool _stencilInUse = false;
  std::map<std::tuple<std::string, bool, bool>, GlProgram> _programs;
  struct Held {
    std::size_t bytes = 0;
    /// The frame in which a list last used it.
    int usedIn = 0;
    /// The scenes that have used it, the last first, and those that read its largest level.
    std::vector<int> scenes;
    std::vector<int> wholeIn;
  };
  /// The textures that the driver holds.
  std::unordered_map<const Texture*, Held> _textures;
  /// The textures let go of for going unused, in that order, until they are sent again.
  std::vector<std::pair<const Texture*, Held>> _letGo;
  int _scene = 0;
};

}  // namespace engine
