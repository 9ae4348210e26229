#pragma once
/// The drawing system: each frame it fills one draw list (the camera's background, the world's
/// drawables in order, then the overlay layers other parts register, such as the interface) and
/// hands it to the device. With no device it still fills the list, and rasterises it only on capture.

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/drawable.h"

#include <functional>
#include <vector>

namespace engine::render {

/// Orders and draws the world's drawables through a camera; keeps its buffers between frames.
class WorldPass {
public:
    /// Sets the background and appends every drawable, as `camera` sees them on a window of `windowSize`.
    void draw(DrawList& list, const Camera& camera, Vec2 windowSize);
    int drawnCount() const { return drawn_; }

private:
    struct Entry {
        Drawable* drawable;
        int sortingOrder; ///< copied, so that sorting reads only the entries
        Affine world;
        const Drawable::TreeKey* key;
    };
    std::vector<Entry> entries_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int drawn_ = 0;
};

class Renderer : public System {
public:
    using Layer = std::function<void(DrawList&)>;

    explicit Renderer(Device* device = nullptr);

    Device* device() const { return device_; }
    void setDevice(Device* device) { device_ = device; }

    // Overlay layers, drawn after the world in increasing order (ties: in the order added).
    int addLayer(int order, Layer layer);
    void removeLayer(int id);

    void draw() override;

    // What the last frame drew, for tests and measurements.
    const DrawList& lastDrawList() const { return list_; }
    int batchCount() const { return static_cast<int>(list_.batches().size()); }
    int triangleCount() const { return list_.triangleCount(); }
    int drawnCount() const { return world_.drawnCount(); }

    /// The last frame as a picture at the screen's size (through the device when there is one).
    Image capture();

private:
    struct LayerEntry {
        int id;
        int order;
        Layer draw;
        bool removed = false;
    };
    void insertLayer(LayerEntry entry);

    Device* device_;
    DrawList list_;
    WorldPass world_;
    std::vector<LayerEntry> layers_;
    std::vector<LayerEntry> added_; ///< layers added while the layers are drawing
    bool drawingLayers_ = false;
    int nextLayerId_ = 1;
};

} // namespace engine::render
