#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Has several cameras draw into one texture, which a quad or an interface image shows.
class RenderTextureBuilder : public Component {
  ENGINE_TYPE(RenderTextureBuilder, Component)

 public:
  std::string MainTexProperty = "_MainTex";
  Ref<Transform> quad;
  std::vector<Ref<Camera>> sourceCameras;
  int superSampling = 1;
  bool isUi = false;
  bool fixedAspectRatio = false;
  Vec2 fixedResolution{};

  const std::shared_ptr<RenderTexture>& renderTexture() const { return texture; }
  Ref<Renderer> QuadRenderer();

  void AddCamera(Ref<Camera> camera);
  /// Gives the cameras back the targets and enabled flags that they had before.
  void ResetCameras();

 protected:
  void Awake() override { Init(); }
  void Start() override;
  void OnDestroy() override;
  virtual void Init();

 private:
  struct Original {
    std::shared_ptr<RenderTexture> target;
    bool enabled = false;
  };

  void Rebuild();
  void ShowTexture();
  void ResizeQuad();
  void SetQuadVisible(bool visible);

  std::shared_ptr<RenderTexture> texture;
  Ref<Renderer> quadRenderer;
  std::map<Ref<Camera>, Original> _originals;
};

}  // namespace quillmoor
