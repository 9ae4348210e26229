/*
 * Builds a frame as one draw list: background, sorted world drawables, then overlay layers.
 * WorldPass collects and sorts entries before drawing any, and lends its vertex and index buffers
 * to each drawable in turn. Renderer keeps its layers sorted by order and defers changes to that
 * vector while it walks it. The list stays filled after the frame, which is what the counts and a
 * capture without a device read.
 */
#include "engine/render/renderer.h"

#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {
// A NaN determinant fails the first comparison, so it needs the finite test. Scales of 1e-7 on
// both axes give 1e-14 and count as flat.
bool flat(const Affine& m) { return std::fabs(m.determinant()) < 1e-12f || !std::isfinite(m.determinant()); }
} // namespace

void WorldPass::draw(DrawList& list, const Camera& camera, Vec2 windowSize) {
    drawn_ = 0;
    if (windowSize.x <= 0 || windowSize.y <= 0) return;
    list.setBackground(camera.background);

    World* world = &camera.world();
    entries_.clear();
    for (Drawable* d : Drawable::enabledDrawables()) {
        if (&d->world() != world) continue;
        Affine m = d->object().worldMatrix();
        if (flat(m)) continue; // a zero scale draws nothing
        entries_.push_back({d, d->sortingOrder, m, &d->treeKey()});
    }
    // Lower sorting order is drawn first, then larger z, then the tree key, which settles ties.
    // With equal orders, z 5 is drawn before z 2 and so ends up beneath it.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.world.tz != b.world.tz) return a.world.tz > b.world.tz; // further back first
        return *a.key < *b.key;
    });

    DrawContext context;
    context.worldToWindow = camera.worldToWindow(windowSize);
    context.pixelsPerUnit = camera.pixelsPerUnit(windowSize);
    context.windowSize = windowSize;
    context.vertices = &vertices_;
    context.indices = &indices_;
    for (const Entry& e : entries_) {
        // One drawable that throws is reported and left out of the count; the rest are still
        // drawn.
        try {
            e.drawable->draw(list, context, context.worldToWindow * e.world);
            ++drawn_;
        } catch (const std::exception& ex) {
            reportError("drawing " + e.drawable->object().path(), ex.what());
        }
    }
}

Renderer::Renderer(Device* device) : device_(device) {}

void Renderer::insertLayer(LayerEntry entry) {
    // upper_bound lands after equal orders: adding 10 to 0, 10, 20 gives 0, 10, 10, 20 with the
    // new one third.
    auto at = std::upper_bound(layers_.begin(), layers_.end(), entry.order,
                               [](int o, const LayerEntry& e) { return o < e.order; });
    layers_.insert(at, std::move(entry));
}

int Renderer::addLayer(int order, Layer layer) {
    int id = nextLayerId_++;
    LayerEntry entry{id, order, std::move(layer)};
    // Inserting into the vector now would invalidate the loop in draw().
    if (drawingLayers_) {
        added_.push_back(std::move(entry));
    } else {
        insertLayer(std::move(entry));
    }
    return id;
}

void Renderer::removeLayer(int id) {
    // Only marked at first, because the layer may be removing itself and its function must outlive
    // the call.
    for (auto& e : layers_)
        if (e.id == id) e.removed = true;
    std::erase_if(added_, [id](const LayerEntry& e) { return e.id == id; });
    if (!drawingLayers_) std::erase_if(layers_, [](const LayerEntry& e) { return e.removed; });
}

void Renderer::draw() {
    if (device_) device_->syncSize();
    list_.clear();
    Vec2 size{static_cast<float>(screen().width), static_cast<float>(screen().height)};
    if (Camera* camera = Camera::main()) world_.draw(list_, *camera, size);

    // A layer may add or remove layers while drawing; that takes effect after this frame's layers.
    drawingLayers_ = true;
    for (auto& layer : layers_) {
        // A layer removed earlier in this same frame is skipped straight away.
        if (layer.removed) continue;
        // Clips left open, even by an exception, are popped back to this depth so they can't cut
        // later layers.
        int depth = list_.clipDepth();
        try {
            layer.draw(list_);
        } catch (const std::exception& ex) {
            reportError("drawing layer " + std::to_string(layer.order), ex.what());
        }
        while (list_.clipDepth() > depth) list_.popClip();
    }
    drawingLayers_ = false;
    std::erase_if(layers_, [](const LayerEntry& e) { return e.removed; });
    for (auto& e : added_) insertLayer(std::move(e));
    added_.clear();

    if (device_) device_->submit(list_);
}

Image Renderer::capture() {
    if (device_) return device_->capture();
    return rasterise(list_, screen().width, screen().height);
}

} // namespace engine::render
