#pragma once
/// The engine: one world and the systems around it (drawing, input, physics, sound), run one frame
/// at a time. The clock, the random generator and input come from outside, so that a run can be
/// repeated exactly.
///
/// A frame: physics steps of 0.02 s, input events, updates, delayed calls, routines, late updates,
/// the end of the frame (destruction, scene loads, the store's commit), drawing.

#include "engine/scene/world.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

/// A part of the engine that takes its turn in the frame.
class System {
public:
    virtual ~System() = default;
    virtual void fixedStep(float /*dt*/) {} ///< after the components' fixed updates
    virtual void input() {}                 ///< deliver input events
    virtual void beforeUpdate() {}          ///< after input, before updates
    virtual void afterUpdate() {}           ///< after late updates
    virtual void endOfFrame() {}            ///< after destruction and loads
    virtual void draw() {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    World& world() { return world_; }

    /// Adds a system; systems take their turns in the order added.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        byType_[typeid(T)] = s.get();
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* find() const {
        auto it = byType_.find(typeid(T));
        return it == byType_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& get() const {
        if (auto* s = find<T>()) return *s;
        throw std::logic_error(std::string("the engine has no ") + typeid(T).name());
    }

    /// Runs one frame of `dt` seconds (capped at 0.1) without drawing.
    void step(float dt);
    /// Draws the frame that `step` left.
    void draw();

    double fixedAccumulator() const { return fixedAccumulator_; }

private:
    World world_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> byType_;
    double fixedAccumulator_ = 0;
};

/// The running engine; set while one exists.
Engine& engineInstance();
bool hasEngine();

} // namespace engine
