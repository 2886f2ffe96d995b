/*
 * Collects convex polygons as indexed triangles and sends them to OpenGL ES in one draw call per
 * run of polygons that read the same texture. `Place` settles which texture the next polygon reads
 * and flushes the batch when that changes, `AddPolygon` hands out the corners to fill in, and
 * `Flush` uploads both lists and draws them. So `Place` has to come before `AddPolygon`, and the
 * last batch needs a `Flush` of its own. The constructor binds the program, the vertex array and
 * the buffers once, and the later calls rely on them staying bound.
 */
#include "engine/render/gl/batcher.h"

#include <cmath>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace {

constexpr const char* vertexShader = R"(#version 300 es
uniform vec4 view;  // centre, half size
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec2 effectIn;
out vec2 uv;
out vec4 color;
out vec2 effect;
void main() {
    gl_Position = vec4((position - view.xy) / view.zw, 0, 1);
    uv = uvIn;
    color = colorIn;
    effect = effectIn;
})";

// The bias keeps the full-size picture in use down to half size, where a bilinear sample still
// covers every texel, and so on for each level: sharper than blending two levels, at half the cost.
constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
in vec2 effect;  // light, grey
out vec4 result;
void main() {
    vec4 texel = texture(atlas, uv, -0.65);
    vec4 tinted = texel * color;
    vec3 grey = vec3(dot(tinted.rgb, vec3(0.3, 0.59, 0.11)));
    result = vec4(mix(tinted.rgb, grey, effect.y) + texel.a * effect.x, tinted.a);
})";

// A source that does not compile makes the link fail, which `LinkProgram` reports. The deleted
// shader lives on for as long as the program holds it.
void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The graphics driver cannot run OpenGL ES 3 shaders.");
    return program;
}

void DescribeAttribute(GLuint location, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void Stream(GLenum target, const std::vector<T>& items) {
    // Replaces the buffer's whole store, so the driver need not wait for an earlier draw that
    // still reads the old one.
    glBufferData(target, std::ssize(items) * sizeof(T), items.data(), GL_STREAM_DRAW);
}

}  // namespace

Batcher::Batcher() : program(LinkProgram()) {
    glUseProgram(program);
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The vertex array records this binding, so it must be bound by now.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(BatchVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(BatchVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
    // Reads two bytes from `light` on, so `grey` must stay right behind it in `BatchVertex`.
    DescribeAttribute(3, 2, GL_UNSIGNED_BYTE, offsetof(BatchVertex, light));
    glClearColor(0, 0, 0, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Batcher::~Batcher() {
    glDeleteBuffers(2, buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

void Batcher::Begin(const Rect& view) {
    drawCalls = 0;
    paintedArea = 0;
    viewArea = view.Size().x * view.Size().y;
    placedPixels = 0;
    atlas.SendWaiting();
    atlas.TakePlacedPixels();  // ahead of the picture
    // The shader divides by the half size: in a view from x = 10 to 30, x = 30 lands at (30 - 20)
    // / 10 = 1, the right edge.
    glUniform4f(glGetUniformLocation(program, "view"), view.Center().x, view.Center().y,
                view.Size().x / 2, view.Size().y / 2);
}

Rect Batcher::Place(const Texture& picture) {
    std::optional<Atlas::Place> place = atlas.Find(picture);
    if (!place) {
        // The polygons collected may read the shared texture, so they are drawn before it is
        // emptied. If the picture finds no room even then, `value` throws.
        Flush();
        atlas.ClearShared();
        place = atlas.Find(picture).value();
    }
    if (place->texture != texture) {
        // Draws with the old `texture`, so it must run before the new one is noted.
        Flush();
        texture = place->texture;
    }
    return place->uv;
}

std::span<BatchVertex> Batcher::AddPolygon(int corners) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // A fan around the first corner: four corners from 8 on give the triangles 8, 9, 10 and 8, 10,
    // 11.
    for (uint32_t corner = first + 2; corner < first + corners; ++corner) {
        indices.push_back(first);
        indices.push_back(corner - 1);
        indices.push_back(corner);
    }
    vertices.resize(first + corners);
    // The next call may move the vector's storage, which leaves this span dangling.
    return std::span(vertices).subspan(first);
}

void Batcher::Flush() {
    placedPixels += atlas.TakePlacedPixels();
    if (indices.empty()) return;
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Vec2 corner = vertices[indices[first]].position;
        // Half the cross product is the triangle's area; its sign depends on which way round the
        // corners go.
        paintedArea += std::abs(Cross(vertices[indices[first + 1]].position - corner,
                                      vertices[indices[first + 2]].position - corner)) /
                       2;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    Stream(GL_ARRAY_BUFFER, vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
    // Both lists go together, since indices count from the start of `vertices`.
    vertices.clear();
    indices.clear();
}
