/*
 * Runs the registered passes once a frame through Dear ImGui and hands the resulting triangles to
 * an overlay drawable. RunPasses opens the library when first needed, feeds it input, starts a
 * frame, calls the passes in order of registration and copies the output. The widget functions
 * belong inside a pass; they share one State, whose stack of flows tells Place whether an item
 * continues a row. What the library wants of the pointer and keyboard, and where its windows are,
 * is kept from one run to the next.
 */
#include "engine/ui/immediate/ImmediateUi.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/render/sorting/Drawable.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kFontPixels = 17;

ImVec4 ToIm(Color c) { return {c.r, c.g, c.b, c.a}; }
ImVec2 ToIm(Vec2 v) { return {v.x, v.y}; }

/// The triangles of the last pass, in screen pixels from the bottom left, one entry per clip.
struct Piece {
  Vec2 clipMin{}, clipMax{};
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

// Holds the triangles from one run of the passes to the next. It also owns the font texture, which
// the library knows only by a raw pointer.
class Overlay final : public Drawable {
 public:
  Overlay() { SetDrawn(true); }

  bool Place(const View& view, SortKey& key) const override {
    // Draws only in the view that has no camera, so cameras do not repeat the windows.
    if (view.camera || pieces.empty()) return false;
    key = {.layer = std::numeric_limits<int>::max(), .order = std::numeric_limits<int>::max()};
    return true;
  }

  void Draw(const View&, DrawList& list) override {
    for (const Piece& piece : pieces) {
      list.PushClip(piece.clipMin, piece.clipMax);
      // Solid shapes sample a white spot in the font atlas, so text and boxes share this texture.
      list.AddTriangles({font.get(), nullptr}, piece.vertices, piece.indices);
      list.PopClip();
    }
  }

  std::shared_ptr<Texture> font;
  std::vector<Piece> pieces;
};

/// What lays out left to right: a row, or a box that starts its own column inside one.
struct Flow {
  bool isRow = false;
  bool isFirst = true;
};

struct State {
  ImGuiContext* context = nullptr;
  ImFont* bold = nullptr;
  std::unique_ptr<Overlay> overlay;
  std::vector<std::pair<int, ImmediateUi::Pass>> passes;
  int nextId = 1;
  std::vector<Flow> flows;
  // How often each label was used so far in this frame; IdOf numbers equal labels with it.
  std::map<std::string, int, std::less<>> labelUses;
  // Depth of PushTint, which lets RunPasses pop what a pass left pushed before the frame ends.
  int tints = 0;
  bool wantsPointer = false;
  bool wantsKeyboard = false;
  std::string focusedField;
  std::vector<Rect> windows;         ///< Where the windows of the last frame were drawn.
  std::vector<Rect> drawingWindows;  ///< Those of the frame being drawn.
};

State& Ui() {
  // Built at the first call, so static initialisers elsewhere can already add passes.
  static State state;
  return state;
}

/// The theme: cream text on dusk plum, teal frames and honey buttons.
void ApplyTheme() {
  // The style belongs to the current context, so the context must exist by now.
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 10;
  style.ChildRounding = 6;
  style.FrameRounding = 6;
  style.GrabRounding = 6;
  style.ScrollbarRounding = 6;
  style.WindowPadding = {12, 10};
  style.FramePadding = {8, 4};
  style.ItemSpacing = {8, 6};
  style.WindowBorderSize = 2;
  ImVec4* colors = style.Colors;
  const auto set = [&](ImGuiCol which, const char* hex) {
    // A colour that cannot be parsed shows as white.
    colors[which] = ToIm(Color::Parse(hex).value_or(Color::White()));
  };
  set(ImGuiCol_Text, "#FBF1DC");
  set(ImGuiCol_TextDisabled, "#A89BB0");
  set(ImGuiCol_WindowBg, "#35244AEE");
  set(ImGuiCol_ChildBg, "#2A1C3BCC");
  set(ImGuiCol_PopupBg, "#35244AF5");
  set(ImGuiCol_Border, "#E8B04E88");
  set(ImGuiCol_FrameBg, "#1F5560");
  set(ImGuiCol_FrameBgHovered, "#27707C");
  set(ImGuiCol_FrameBgActive, "#2E8593");
  set(ImGuiCol_TitleBg, "#1F5560");
  set(ImGuiCol_TitleBgActive, "#27707C");
  set(ImGuiCol_TitleBgCollapsed, "#1F556099");
  set(ImGuiCol_ScrollbarBg, "#2A1C3B88");
  set(ImGuiCol_ScrollbarGrab, "#8C6BA0");
  set(ImGuiCol_ScrollbarGrabHovered, "#A482B8");
  set(ImGuiCol_ScrollbarGrabActive, "#BE9DD1");
  set(ImGuiCol_CheckMark, "#F5C76A");
  set(ImGuiCol_Button, "#C98A2E");
  set(ImGuiCol_ButtonHovered, "#DDA043");
  set(ImGuiCol_ButtonActive, "#B07422");
  set(ImGuiCol_Header, "#5E8F4A");
  set(ImGuiCol_HeaderHovered, "#6FA55A");
  set(ImGuiCol_HeaderActive, "#4F7B3E");
  set(ImGuiCol_Separator, "#E8B04E66");
}

/// A premultiplied copy of the font atlas, bottom row first, as the engine's textures are.
std::shared_ptr<Texture> FontTexture(ImGuiIO& io) {
  // The atlas keeps ownership of these pixels; they are only read here.
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  Bitmap bitmap = Bitmap::Blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = pixels + 4 * (y * width + x);
      // Integer division rounds down: a channel of 200 at alpha 128 becomes 100.
      const auto premultiply = [&](int c) { return static_cast<std::uint8_t>(c * p[3] / 255); };
      // Rows are turned over here, and KeepTriangles turns the v coordinate over to match.
      bitmap.SetPixel(x, height - 1 - y,
                      {premultiply(p[0]), premultiply(p[1]), premultiply(p[2]), p[3]});
    }
  }
  auto texture = Texture::FromBitmap(std::move(bitmap));
  texture->name = "immediate ui font";
  return texture;
}

/// Whether a finger that lands at `position` (from the bottom left) lands on a window as the
/// last frame drew them; such a press is for the window alone.
bool LandsOnWindow(Vec2 position) {
  // Window rectangles count from the top: on a screen 720 high, a touch at 700 is 20 from the top.
  const Vec2 fromTop{position.x, Screen::Size().y - position.y};
  return std::ranges::any_of(Ui().windows,
                             [&](const Rect& window) { return window.Contains(fromTop); });
}

void Open() {
  State& ui = Ui();
  // RunPasses calls this every frame; only the first call, or the first after Close, does the
  // work.
  if (ui.context) return;
  IMGUI_CHECKVERSION();
  ui.context = ImGui::CreateContext();
  Input::SetTouchCatcher(&LandsOnWindow);
  ImGuiIO& io = ImGui::GetIO();
  // Without file names the library writes neither its settings nor its log to disk.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // The map holds the engine's own key codes, and FeedInput fills `KeysDown` by the same codes.
  io.KeyMap[ImGuiKey_Tab] = static_cast<int>(Key::Tab);
  io.KeyMap[ImGuiKey_LeftArrow] = static_cast<int>(Key::Left);
  io.KeyMap[ImGuiKey_RightArrow] = static_cast<int>(Key::Right);
  io.KeyMap[ImGuiKey_UpArrow] = static_cast<int>(Key::Up);
  io.KeyMap[ImGuiKey_DownArrow] = static_cast<int>(Key::Down);
  io.KeyMap[ImGuiKey_Home] = static_cast<int>(Key::Home);
  io.KeyMap[ImGuiKey_End] = static_cast<int>(Key::End);
  io.KeyMap[ImGuiKey_Delete] = static_cast<int>(Key::Delete);
  io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(Key::Backspace);
  io.KeyMap[ImGuiKey_Space] = static_cast<int>(Key::Space);
  io.KeyMap[ImGuiKey_Enter] = static_cast<int>(Key::Enter);
  io.KeyMap[ImGuiKey_Escape] = static_cast<int>(Key::Escape);
  ImFont* regular = io.Fonts->AddFontFromFileTTF(kRegularFont, kFontPixels);
  if (!regular) {
    Log::Warning("The debug windows use the built-in font: {} cannot be read", kRegularFont);
    io.Fonts->AddFontDefault();
  }
  // Null leaves bold runs in the regular font; the code that pushes `bold` tests it first.
  ui.bold = io.Fonts->AddFontFromFileTTF(kBoldFont, kFontPixels);
  ApplyTheme();
  ui.overlay = std::make_unique<Overlay>();
  // Fetching the pixels builds the atlas, so both fonts must have been added before this.
  ui.overlay->font = FontTexture(io);
  io.Fonts->SetTexID(ui.overlay->font.get());
}

void Close() {
  State& ui = Ui();
  if (ui.context) Input::SetTouchCatcher({});
  if (ui.context) ImGui::DestroyContext(ui.context);
  // Drops the passes and the overlay too, and ids start again from 1.
  ui = State{};
}

void FeedInput(ImGuiIO& io) {
  const Vec2 screen = Screen::Size();
  io.DisplaySize = ToIm(screen);
  // The library requires a time step above zero, which a frame without elapsed time would not
  // give.
  io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
  const Vec2 pointer = Input::PointerPosition();
  // The library counts y from the top, the engine from the bottom.
  io.MousePos = {pointer.x, screen.y - pointer.y};
  // The windows see the pointer whether or not they caught it.
  const Touch* finger = Input::FindAnyTouch(0);
  io.MouseDown[0] = finger && !finger->IsLifted();
  io.MouseWheel = Input::AnyScrollDelta().y;
  io.MouseWheelH = Input::AnyScrollDelta().x;
  for (bool& down : io.KeysDown) down = false;
  for (const int key : io.KeyMap) {
    // The library marks unmapped keys with -1, and an index outside the array must not be written.
    if (key >= 0 && key < IM_ARRAYSIZE(io.KeysDown))
      io.KeysDown[key] = Input::IsKeyHeld(static_cast<Key>(key));
  }
  io.KeyShift = Input::IsKeyHeld(Key::Shift);
  io.KeyCtrl = Input::IsKeyHeld(Key::Control);
  io.KeyAlt = Input::IsKeyHeld(Key::Alt);
  if (!Input::TypedText().empty()) io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

/// Takes the library's triangles for the overlay, turned to the engine's bottom-left pixels.
void KeepTriangles(Overlay& overlay) {
  // Cleared before the early return, so that old triangles do not stay on screen.
  overlay.pieces.clear();
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data || !Graphics::HasDisplay()) return;
  const float height = data->DisplaySize.y;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList& commands = *data->CmdLists[n];
    for (const ImDrawCmd& command : commands.CmdBuffer) {
      // A callback command carries no triangles to copy.
      if (command.UserCallback || command.ElemCount == 0) continue;
      Piece piece;
      // The clip holds left, top, right and bottom from the top. Turning it over swaps the
      // vertical edges: 100 to 300 on a height of 720 becomes 420 to 620.
      piece.clipMin = {command.ClipRect.x, height - command.ClipRect.w};
      piece.clipMax = {command.ClipRect.z, height - command.ClipRect.y};
      // Finds the range of vertices this command uses, so that a piece copies only those and not
      // the whole list.
      std::uint32_t lowest = std::numeric_limits<std::uint32_t>::max();
      std::uint32_t highest = 0;
      for (unsigned i = 0; i < command.ElemCount; ++i) {
        // Indices count from the command's own vertex offset, so it is added before the lookup in
        // the shared buffer.
        const std::uint32_t index = command.VtxOffset + commands.IdxBuffer[command.IdxOffset + i];
        lowest = std::min(lowest, index);
        highest = std::max(highest, index);
        piece.indices.push_back(index);
      }
      // Indices now count from the piece's first vertex: 40 to 43 become 0 to 3, with four
      // vertices copied below.
      for (std::uint32_t& index : piece.indices) index -= lowest;
      for (std::uint32_t i = lowest; i <= highest; ++i) {
        const ImDrawVert& v = commands.VtxBuffer[static_cast<int>(i)];
        const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
        piece.vertices.push_back({.position = {v.pos.x, height - v.pos.y, 0},
                                  .uv = {v.uv.x, 1 - v.uv.y},
                                  .color = PackColor(c.x, c.y, c.z, c.w)});
      }
      overlay.pieces.push_back(std::move(piece));
    }
  }
}

void RunPasses() {
  State& ui = Ui();
  if (ui.passes.empty()) {
    // With no passes the context stays open, but nothing remains drawn and no pointer or key is
    // claimed.
    if (ui.overlay) ui.overlay->pieces.clear();
    ui.wantsPointer = ui.wantsKeyboard = false;
    ui.windows.clear();
    return;
  }
  Open();
  ImGuiIO& io = ImGui::GetIO();
  FeedInput(io);
  ImGui::NewFrame();
  ui.drawingWindows.clear();
  ui.labelUses.clear();
  ui.flows.clear();
  ui.focusedField.clear();
  // A copy, because a pass may add or remove passes while it runs. Such changes count from the
  // next frame, so a pass removed now can still run once.
  const auto passes = ui.passes;
  for (const auto& [id, pass] : passes) {
    Guarded("a debug window", pass);
  }
  while (ui.tints > 0) ImmediateUi::PopTint();
  ImGui::Render();
  ui.wantsPointer = io.WantCaptureMouse;
  // Set while a text field is being edited, so a window that merely has focus does not claim the
  // keys.
  ui.wantsKeyboard = io.WantTextInput;
  // Replaced only when the frame is complete, so LandsOnWindow never sees a half-built list.
  ui.windows = ui.drawingWindows;
  KeepTriangles(*ui.overlay);
}

const FrameSystem kPasses(Phase::Late, "immediate ui", &RunPasses, 1000);
const FrameSystem kClose(Phase::Shutdown, "immediate ui", &Close);

/// Closes the innermost window, row, box or scroll that `Place` lays out in.
void EndFlow() {
  State& ui = Ui();
  if (!ui.flows.empty()) ui.flows.pop_back();
}

/// Same-lines an item that follows another in a row.
void Place() {
  State& ui = Ui();
  if (ui.flows.empty() || !ui.flows.back().isRow) return;
  // The first item stays where the row's group began; same-lining it would pull it up beside
  // whatever came before the row.
  if (!ui.flows.back().isFirst) ImGui::SameLine();
  ui.flows.back().isFirst = false;
}

/// A label made unique among equal ones of this frame, so that two "[ + ]" buttons differ.
std::string IdOf(std::string_view label) {
  // The first "[ + ]" becomes "[ + ]##0" and the next "[ + ]##1"; the library hides what follows
  // the marks. A new equal label earlier in the frame shifts the ids of those after it.
  const int use = Ui().labelUses[std::string(label)]++;
  return fmt::format("{}##{}", label, use);
}

struct Segment {
  std::string text;
  bool bold = false;
  std::optional<Color> color;
};
using Line = std::vector<Segment>;

/// Splits rich text into lines of equally styled runs. Tags it does not know stay as text.
std::vector<Line> ParseRichText(std::string_view text) {
  // There is at least one line even for empty text, which `lines.back()` and PlainText rely on.
  std::vector<Line> lines(1);
  // A stack, so that closing a colour returns to the one around it.
  std::vector<Color> colors;
  int bold = 0;
  std::string run;
  // A run takes the style in force when it is flushed, so this must happen before a tag changes
  // that style. The clear is needed because a moved-from string has no specified content.
  const auto flush = [&] {
    if (run.empty()) return;
    lines.back().push_back({std::move(run), bold > 0,
                            colors.empty() ? std::nullopt : std::optional<Color>(colors.back())});
    run.clear();
  };
  // "a<b>c</b>" gives a plain run "a" and a bold run "c". Styles carry over line breaks, as
  // neither the stack nor the bold count is reset there.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      flush();
      lines.emplace_back();
      continue;
    }
    if (c == '<') {
      const std::size_t end = text.find('>', i);
      // A "<" that is never closed is ordinary text.
      if (end != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, end - i - 1);
        std::optional<Color> color;
        if (tag.starts_with("color=")) color = Color::Parse(tag.substr(6));
        if (tag == "b" || tag == "/b" || tag == "/color" || color) {
          flush();
          if (tag == "b") ++bold;
          if (tag == "/b" && bold > 0) --bold;
          if (tag == "/color" && !colors.empty()) colors.pop_back();
          if (color) colors.push_back(*color);
          // Lands on the ">", and the loop's own step moves past it.
          i = end;
          continue;
        }
      }
    }
    run += c;
  }
  flush();
  return lines;
}

std::string PlainText(std::string_view richText) {
  std::string plain;
  for (const Line& line : ParseRichText(richText)) {
    for (const Segment& segment : line) plain += segment.text;
    plain += '\n';
  }
  // Each line added a newline, so there is always a last one to remove.
  plain.pop_back();
  return plain;
}

void DrawLines(const std::vector<Line>& lines, bool wrap) {
  State& ui = Ui();
  for (const Line& line : lines) {
    if (line.empty()) {
      // An empty item keeps the height of a blank line.
      ImGui::TextUnformatted("");
      continue;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Segment& segment = line[i];
      // Zero spacing joins the runs as if they were one text.
      if (i > 0) ImGui::SameLine(0, 0);
      if (segment.bold && ui.bold) ImGui::PushFont(ui.bold);
      if (segment.color) ImGui::PushStyleColor(ImGuiCol_Text, ToIm(*segment.color));
      // Only a line of a single run is wrapped here; mixed runs wrap only where the caller has
      // pushed a wrap position, as BoxedLabel does.
      if (wrap && line.size() == 1) {
        // The fixed format keeps percent signs in the text literal.
        ImGui::TextWrapped("%s", segment.text.c_str());
      } else {
        ImGui::TextUnformatted(segment.text.c_str());
      }
      if (segment.color) ImGui::PopStyleColor();
      if (segment.bold && ui.bold) ImGui::PopFont();
    }
  }
}

/// Whether a whole label is bold, as buttons show it.
bool IsAllBold(const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    for (const Segment& segment : line) {
      if (!segment.bold) return false;
    }
  }
  // A label without any text also counts as bold.
  return true;
}

}  // namespace

int ImmediateUi::AddPass(Pass pass) {
  State& ui = Ui();
  ui.passes.emplace_back(ui.nextId, std::move(pass));
  // Ids are not reused while the state lives, so an old id cannot remove a newer pass.
  return ui.nextId++;
}

void ImmediateUi::RemovePass(int id) {
  // An unknown id removes nothing.
  std::erase_if(Ui().passes, [id](const auto& entry) { return entry.first == id; });
}

bool ImmediateUi::HasPasses() { return !Ui().passes.empty(); }
bool ImmediateUi::WantsPointer() { return Ui().wantsPointer; }
bool ImmediateUi::WantsKeyboard() { return Ui().wantsKeyboard; }

bool ImmediateUi::BeginWindow(std::string_view title, Rect& rect, const WindowStyle& style) {
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
  if (!style.titleBar) flags |= ImGuiWindowFlags_NoTitleBar;
  if (!style.draggable) flags |= ImGuiWindowFlags_NoMove;
  if (!style.resizable) flags |= ImGuiWindowFlags_NoResize;
  if (!style.scrollable) flags |= ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
  // `rect` places the window only when it appears. After that the library's own place, which the
  // user may have dragged, is written back to `rect`, and a caller's changes have no effect while
  // the window stays open.
  ImGui::SetNextWindowPos(ToIm(rect.Min()), ImGuiCond_Appearing);
  ImGui::SetNextWindowSize(ToIm(rect.Size()), ImGuiCond_Appearing);
  if (style.background) ImGui::PushStyleColor(ImGuiCol_WindowBg, ToIm(*style.background));
  // The title is also the library's id, so two calls with one title add to the same window.
  const bool shows = ImGui::Begin(std::string(title).c_str(), nullptr, flags);
  if (style.background) ImGui::PopStyleColor();
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  rect = {at.x, at.y, size.x, size.y};
  if (shows) Ui().drawingWindows.push_back(rect);
  // Pushed even when nothing shows, so EndWindow must follow whatever this returns.
  Ui().flows.push_back({});
  return shows;
}

void ImmediateUi::EndWindow() {
  EndFlow();
  ImGui::End();
}

void ImmediateUi::BeginRow() {
  // The row is itself an item of the flow around it, so it is placed before its own flow is
  // pushed. The group then makes it a single item for a later SameLine.
  Place();
  ImGui::BeginGroup();
  Ui().flows.push_back({.isRow = true});
}

void ImmediateUi::EndRow() {
  EndFlow();
  ImGui::EndGroup();
}

void ImmediateUi::BeginBox(std::string_view id, Vec2 size) {
  Place();
  ImGui::BeginChild(std::string(id).c_str(), ToIm(size), true);
  // Items inside stack downwards again, even when the box stands in a row.
  Ui().flows.push_back({});
}

void ImmediateUi::EndBox() {
  EndFlow();
  ImGui::EndChild();
}

void ImmediateUi::BeginScroll(std::string_view id, Vec2 size, Vec2& scroll) {
  Place();
  ImGui::BeginChild(std::string(id).c_str(), ToIm(size), false);
  if (ImGui::GetScrollX() != scroll.x) ImGui::SetScrollX(scroll.x);
  if (ImGui::GetScrollY() != scroll.y) ImGui::SetScrollY(scroll.y);
  Ui().flows.push_back({});
}

void ImmediateUi::EndScroll(Vec2& scroll) {
  // Read before the child ends, while it is still the current window.
  scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  EndFlow();
  ImGui::EndChild();
}

void ImmediateUi::Space(float pixels) {
  Place();
  // The gap runs along the flow: sideways in a row, downwards elsewhere.
  const bool isRow = !Ui().flows.empty() && Ui().flows.back().isRow;
  ImGui::Dummy(isRow ? ImVec2(pixels, 1) : ImVec2(1, pixels));
}

void ImmediateUi::Label(std::string_view richText, bool wrap) {
  Place();
  // Grouped, so that several lines or runs count as one item in a row.
  ImGui::BeginGroup();
  DrawLines(ParseRichText(richText), wrap);
  ImGui::EndGroup();
}

void ImmediateUi::BoxedLabel(std::string_view richText, float width, bool wrap) {
  Place();
  const std::vector<Line> lines = ParseRichText(richText);
  const ImGuiStyle& style = ImGui::GetStyle();
  const ImVec2 padding = style.FramePadding;
  const float available = ImGui::GetContentRegionAvail().x;
  // A given width wins, then all the available width when wrapping; 0 lets the box fit its text.
  const float boxWidth = width > 0 ? width : wrap ? available : 0;
  ImDrawList* draw = ImGui::GetWindowDrawList();
  // The box's size is known only after the text, yet it must lie beneath. The text goes to the
  // upper channel first, the rectangle to the lower one afterwards, and merging puts them in
  // order.
  draw->ChannelsSplit(2);
  draw->ChannelsSetCurrent(1);
  const ImVec2 start = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({start.x + padding.x, start.y + padding.y});
  ImGui::BeginGroup();
  // The cursor is already inside the left padding, so both paddings come off: a box of 200 with
  // padding 8 wraps after 184.
  if (boxWidth > 0) ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + boxWidth - 2 * padding.x);
  DrawLines(lines, wrap);
  if (boxWidth > 0) ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  // The group has just ended, so this is the far corner of the whole text.
  const ImVec2 textEnd = ImGui::GetItemRectMax();
  const ImVec2 end = {boxWidth > 0 ? start.x + boxWidth : textEnd.x + padding.x,
                      textEnd.y + padding.y};
  draw->ChannelsSetCurrent(0);
  draw->AddRectFilled(start, end, ImGui::GetColorU32(ImGuiCol_FrameBg), style.FrameRounding);
  draw->ChannelsMerge();
  // Goes back and claims the full box as one item, so that whatever follows clears the padding
  // too.
  ImGui::SetCursorScreenPos(start);
  ImGui::Dummy({end.x - start.x, end.y - start.y});
}

bool ImmediateUi::Button(std::string_view label, float width) {
  Place();
  const std::vector<Line> lines = ParseRichText(label);
  // A button has one font for its whole label, so a partly bold label is shown regular, and
  // colours are dropped.
  const bool bold = IsAllBold(lines) && Ui().bold;
  if (bold) ImGui::PushFont(Ui().bold);
  const bool pressed = ImGui::Button(IdOf(PlainText(label)).c_str(), {width, 0});
  if (bold) ImGui::PopFont();
  return pressed;
}

bool ImmediateUi::Toggle(std::string_view label, bool& value) {
  Place();
  const std::vector<Line> lines = ParseRichText(label);
  const bool bold = IsAllBold(lines) && Ui().bold;
  if (bold) ImGui::PushFont(Ui().bold);
  // The library writes the new state to `value` itself. Toggles and buttons share the count of
  // equal labels.
  const bool changed = ImGui::Checkbox(IdOf(PlainText(label)).c_str(), &value);
  if (bold) ImGui::PopFont();
  return changed;
}

bool ImmediateUi::TextField(std::string_view name, std::string& text, float width) {
  Place();
  if (width > 0) ImGui::SetNextItemWidth(width);
  // The marks hide the name but keep it as the id, so fields in one window need different names.
  const std::string id = fmt::format("##{}", name);
  const bool changed = ImGui::InputText(id.c_str(), &text);
  if (ImGui::IsItemActive()) Ui().focusedField = name;
  return changed;
}

// Cleared at the start of each run, so within a pass it is empty until the active field has been
// drawn.
std::string ImmediateUi::FocusedField() { return Ui().focusedField; }

void ImmediateUi::PushTint(Color tint) {
  const ImGuiStyle& style = ImGui::GetStyle();
  for (const ImGuiCol which : {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive,
                               ImGuiCol_FrameBg, ImGuiCol_WindowBg, ImGuiCol_ChildBg}) {
    // The base may already be tinted, so nested tints multiply: two of 0.5 leave a quarter.
    const ImVec4 base = style.Colors[which];
    ImGui::PushStyleColor(
        which, ImVec4(base.x * tint.r, base.y * tint.g, base.z * tint.b, base.w * tint.a));
  }
  ++Ui().tints;
}

void ImmediateUi::PopTint() {
  State& ui = Ui();
  // A pop too many is ignored, which keeps the library's colour stack balanced.
  if (ui.tints == 0) return;
  // Must equal the number of colours that PushTint pushes.
  ImGui::PopStyleColor(6);
  --ui.tints;
}

void ImmediateUi::BeginDisabled(bool disabled) { ImGui::BeginDisabled(disabled); }
void ImmediateUi::EndDisabled() { ImGui::EndDisabled(); }

bool ImmediateUi::WasKeyPressed(Key key) {
  // Keys typed into a text field do not count. Inside a pass the flag is still that of the
  // previous run.
  return !Ui().wantsKeyboard && Input::WasKeyPressed(key);
}

Vec2 ImmediateUi::ScreenSize() { return Screen::Size(); }

}  // namespace engine
