/*
 * Runs the developers' tools and draws their controls with Dear ImGui, through the engine's own
 * painter. Tools enter a shared list when they are constructed and leave it when destroyed.
 * `RunTools` opens an ImGui frame if some tool is live, gives each live tool its turn and turns
 * the result into triangles, which `Paint` then draws as meshes over the camera's view. So
 * `RunTools` comes before `Paint`, and the controls can only be called during a tool's turn, while
 * the ImGui frame is open.
 */
#include "engine/render/overlay.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/guard.h"

namespace {

/// The font is kept at twice the size of a box's text, since boxes are usually enlarged.
constexpr float fontPixels = 30;
constexpr float boxTextSize = 15;

/// Tools may be destroyed at exit, so this never is.
std::vector<DeveloperTool*>& AllTools() {
    // Made at the first call, so the list is there even for a tool constructed before `main`.
    static auto& tools = *new std::vector<DeveloperTool*>;
    return tools;
}

std::unique_ptr<Texture> fontTexture;
bool areGizmosOn = false;
// Whether the latest `RunTools` made a picture. Without it `Paint` would repeat an old one, or
// read ImGui before it is started.
bool hasPicture = false;
bool isBoxOpen = false;
int boxCount = 0;
int sliderCount = 0;

/// Empty when there are no fonts at all.
std::string FindFontFile() {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans")),
                         FcPatternDestroy);
    // Fontconfig expects both substitutions before a match. The match is the nearest font there
    // is, not always the one named.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (match) FcPatternGetString(match.get(), FC_FILE, 0, &file);
    // `file` points into `match`, so it is copied into the returned string before the pattern is
    // released.
    return file ? reinterpret_cast<const char*>(file) : "";
}

void StartImGui() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving its window settings to a file.
    io.IniFilename = nullptr;
    io.DeltaTime = Time::realDelta;
    if (const std::string file = FindFontFile(); !file.empty()) {
        // Pairs of first and last characters, ended by 0. ImGui keeps the pointer until the font
        // is built, hence static.
        static constexpr ImWchar latin[] = {0x20, 0x24f, 0x1e00, 0x1eff, 0};
        io.Fonts->AddFontFromFileTTF(file.c_str(), fontPixels, nullptr, latin);
    }
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    // Builds the font's picture; if no file was added, ImGui puts in its built-in font.
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    std::vector<Pixel> pixels;
    for (const uint8_t value : std::span(coverage, static_cast<size_t>(width) * height)) {
        // Coverage in all four channels is premultiplied white, which a vertex colour can then
        // tint.
        pixels.push_back({value, value, value, value});
    }
    fontTexture = std::make_unique<Texture>(width, height);
    fontTexture->Write({0, 0, width, height}, pixels);
}

void BeginPicture() {
    if (!fontTexture) StartImGui();
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 pointer = Input::PointerPosition();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // The pointer is measured from the bottom of the screen, ImGui's from the top.
    io.MousePos = {pointer.x, Screen::Size().y - pointer.y};
    io.MouseDown[0] = Input::PointerHeld();
    // Counting anew each frame gives a box the same name as before, so ImGui keeps its state, as
    // long as boxes open in the same order.
    boxCount = 0;
    ImGui::NewFrame();
}

Vertex ToVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    // ImGui measures v from the top, the painter from the bottom: 0.25 becomes 0.75. Positions
    // stay as they are, since the transform in `Paint` turns them over.
    return {{vertex.pos.x, vertex.pos.y},
            {vertex.uv.x, 1 - vertex.uv.y},
            {color.x, color.y, color.z, color.w}};
}

void PaintList(Painter& painter, const ImDrawList& list) {
    std::vector<Vertex> vertices;
    for (const ImDrawVert& vertex : list.VtxBuffer) vertices.push_back(ToVertex(vertex));
    const std::vector<int> indices(list.IdxBuffer.begin(), list.IdxBuffer.end());
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4& clip = command.ClipRect;
        // The clip is in screen pixels like the vertices, and `PushClip` takes it through the same
        // transform.
        painter.PushClip({{clip.x, clip.y}, {clip.z, clip.w}});
        painter.DrawMesh(*fontTexture, vertices,
                         std::span(indices).subspan(command.IdxOffset, command.ElemCount));
        painter.PopClip();
    }
}

}  // namespace

DeveloperTool::DeveloperTool() { AllTools().push_back(this); }

DeveloperTool::~DeveloperTool() { std::erase(AllTools(), this); }

namespace Overlay {

void Text(Vec2 corner, const std::string& text, float size, Color color) {
    ImGui::GetForegroundDrawList()->AddText(nullptr, size, {corner.x, corner.y},
                                            ImColor(color.r, color.g, color.b, color.a),
                                            text.c_str());
}

void BeginBox(Vec2 corner, Vec2 size, float scale) {
    // Boxes do not nest: one still open is closed first.
    EndBox();
    // Starts from a fresh style, since `ScaleAllSizes` multiplies what is there: two boxes at
    // scale 2 would otherwise end at 4.
    ImGuiStyle& style = ImGui::GetStyle() = {};
    style.ScaleAllSizes(scale);
    ImGui::SetNextWindowPos({corner.x * scale, corner.y * scale});
    ImGui::SetNextWindowSize({size.x * scale, size.y * scale});
    ImGui::Begin(fmt::format("box {}", boxCount++).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    // With the font at 30 pixels, scale 1 gives 15 / 30 = 0.5, and scale 2 shows it at its own
    // size.
    ImGui::SetWindowFontScale(scale * boxTextSize / ImGui::GetFont()->FontSize);
    isBoxOpen = true;
    sliderCount = 0;
}

void EndBox() {
    // Clearing the flag makes a second call harmless; ImGui allows just one `End` for each
    // `Begin`.
    if (std::exchange(isBoxOpen, false)) ImGui::End();
}

void Label(const std::string& text) { ImGui::TextUnformatted(text.c_str()); }

bool Slider(float& value, float least, float most) {
    ImGui::SetNextItemWidth(-1);
    // The text after `##` is not shown but tells the sliders of a box apart.
    return ImGui::SliderFloat(fmt::format("##{}", sliderCount++).c_str(), &value, least, most, "",
                              ImGuiSliderFlags_NoRoundToFormat);
}

bool Toggle(const std::string& text, bool& value) { return ImGui::Checkbox(text.c_str(), &value); }

bool Button(const std::string& text) { return ImGui::Button(text.c_str()); }

void SetGizmos(bool on) { areGizmosOn = on; }

void RunTools() {
    // A copy, since a tool's turn may create or destroy tools, which changes the list. For the
    // same reason `IsLive` is asked again before each call.
    std::vector<Ref<DeveloperTool>> tools;
    for (DeveloperTool* tool : AllTools()) {
        if (tool->IsLive()) tools.emplace_back(tool);
    }
    hasPicture = !tools.empty();
    if (!hasPicture) return;

    BeginPicture();
    for (const auto& tool : tools) {
        if (areGizmosOn && tool->IsLive()) Guard(tool.Get(), [&] { tool->DrawGizmos(); });
        if (tool->IsLive()) Guard(tool.Get(), [&] { tool->DrawOverlay(); });
        // Closes a box the tool left open, so that the next tool's controls do not land in it.
        EndBox();
    }
    ImGui::Render();
}

void Paint(Painter& painter) {
    if (!hasPicture) return;
    const Rect view = Camera::View();
    const float unit = view.Size().y / Screen::Size().y;
    // Maps screen pixels, y down, to the world, y up. With a view 10 high on a screen of 1000
    // pixels, `unit` is 0.01: row 0 lies at the view's top and row 1000 at its bottom.
    painter.Reset({{unit, 0}, {0, -unit}, {view.min.x, view.max.y}}, {}, view);
    const ImDrawData& picture = *ImGui::GetDrawData();
    for (int list = 0; list < picture.CmdListsCount; ++list) {
        PaintList(painter, *picture.CmdLists[list]);
    }
}

}  // namespace Overlay
