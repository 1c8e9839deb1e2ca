#pragma once

// The engine's components and assets that a header names by reference (`Ref<Sprite>`,
// `Shared<Material>`) without needing their definitions. The .cpp file that uses one includes it.

namespace engine {

class AnimationClip;
class Animator;
class AnimatorController;
class AudioListener;
class AudioMixerGroup;
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Collider;
class ContentSizeFitter;
class Dropdown;
class Graphic;
class Image;
class InputField;
class LayoutElement;
class LayoutGroup;
class LineRenderer;
class LinearLayoutGroup;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class PlayableAsset;
class PlayableDirector;
class RectTransform;
class RenderTexture;
class Renderer;
class ScrollView;
class Slider;
class Sprite;
class SpriteMask;
class SpriteRenderer;
class Text;
class TextBlock;
class Texture;
class TimelineAsset;
class Toggle;
class TrackAsset;
class VirtualCamera;

}  // namespace engine
