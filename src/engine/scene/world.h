#pragma once
/// The world: the loaded scene, the objects kept across loads, and the machinery that brings objects
/// to life, runs their callbacks, routines and delayed calls, and destroys them.

#include "engine/scene/object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One loaded scene: its name and its root objects.
struct Scene {
    std::string name;
    std::vector<std::unique_ptr<Object>> roots;
    World* world = nullptr;

    /// A new root object of this scene.
    Object& create(std::string name);
};

/// What an asynchronous load reports; it can hold back activation at 0.9.
struct AsyncLoad {
    std::string scene;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
    bool done() const { return isDone; }
};

/// Frame timing. `time` and `deltaTime` are scaled game time; the clock of the day is apart.
struct Time {
    double time = 0;
    float deltaTime = 0;
    double unscaledTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr float maxDeltaTime = 0.1f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

/// Draws for game rules. Integer draws exclude the top; real draws include both ends in either order.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    /// lo ≤ n < hi; lo when the range is empty.
    int range(int lo, int hi);
    /// between a and b inclusive, in either order.
    float range(float a, float b);
    /// 0 ≤ v ≤ 1
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 gen_;
};

/// Records every uncaught error and every missing picture, sound or text, for the log and for tests.
struct ErrorLog {
    std::vector<std::string> entries;
    /// Logs and records `what`; with an `origin` (the callback that it ended) it is logged as an
    /// uncaught error from there.
    void report(const std::string& what, std::string_view origin = {});
};

class World {
public:
    using Builder = std::function<void(Scene&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- scenes --------------------------------------------------------------------------------
    /// Registers the builder of a scene.
    void addScene(std::string name, Builder builder);
    bool hasScene(const std::string& name) const { return builders_.count(name) > 0; }
    /// A plain load: happens at the end of the frame.
    void load(const std::string& name);
    /// An asynchronous load: progresses over the next frames, holds at 0.9 until activation is allowed.
    std::shared_ptr<AsyncLoad> loadAsync(const std::string& name);
    /// Builds and enters a scene at once (start-up and tests).
    void loadNow(const std::string& name);
    Scene& activeScene() { return *active_; }
    const std::string& activeSceneName() const { return active_->name; }
    /// The loaded scenes in order: the active one, then the one kept across loads.
    std::vector<Scene*> loadedScenes();
    /// The objects that survive every load.
    Scene& keptScene() { return *kept_; }

    // ---- objects -------------------------------------------------------------------------------
    /// A new root object in the active scene, alive at once.
    Object& create(std::string name);
    /// Keeps a root object across scene loads.
    void keep(Object& root);
    /// A copy of `original` and its subtree under `parent` (null: a root of the active scene),
    /// named with "(Clone)". References inside the copied tree point into the copy.
    Object& instantiate(const Object& original, Object* parent, bool keepWorldPlace = false);
    /// Builds a subtree with `build` under `parent` and then brings it to life, as a scene load would.
    Object& spawn(Object* parent, const std::function<void(Object&)>& build, std::string name = "Object");

    // Searches find shown objects only.
    Object* find(std::string_view name);
    Object* findWithTag(std::string_view tag);
    std::vector<Object*> findAllWithTag(std::string_view tag);
    template <class T>
    T* findOfType();
    template <class T>
    std::vector<T*> findAllOfType();
    /// Every root, the active scene's first.
    std::vector<Object*> roots();

    // ---- the frame -----------------------------------------------------------------------------
    Time& time() { return time_; }
    Random& random() { return random_; }
    ErrorLog& errors() { return errors_; }

    void advanceTime(float unscaledDelta);
    void runStarts();
    void runFixedUpdates();
    void runUpdates();
    void runDelayedCalls();
    void runRoutines();
    void runLateUpdates();
    /// Unloads the active scene and the kept objects (shutting down).
    void unloadAll();
    /// Destroys what was marked and carries out a pending load.
    void endOfFrame();

    /// Focus, pause and quit go to every live component.
    void broadcastFocus(bool focused);
    void broadcastPause(bool paused);
    void broadcastQuit();

    /// Runs a callback; an error is logged and recorded, and ends that callback only.
    template <class F>
    void guarded(const char* where, const Component* c, F&& f);

    /// Called after the old scene is gone and before the new one is built.
    std::vector<std::function<void(const std::string&)>> onSceneChange;

    std::size_t liveComponentCount() const;
    std::size_t routineCount() const { return tasks_.size(); }

private:
    friend class Object;
    friend class Component;
    friend struct Scene;

    struct Task {
        Routine::Handle root;
        Ref<Component> owner;
        std::uint64_t id;
        std::uint64_t steppedFrame;
        bool cancelled = false;
        bool running = false;
    };
    struct Call {
        Ref<Component> owner;
        CallKey key;
        bool named;
        std::function<void()> fn;
        double due;
        float period;
        std::uint64_t id;
        bool cancelled = false;
    };

    Object* newObject(Scene* scene, Object* parent, std::string name);
    void bringToLife(Object& root);
    void setHierarchyActive(Object& o, bool on);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void listLive(Component& c);
    void unlistLive(Component& c);
    void stopRoutinesOf(const Object& o);
    void destroyNow(Object& o);
    void destroyComponentNow(Component& c);
    void callOnDestroy(Object& o);
    void enterScene(const std::string& name);
    void unloadActive();
    void tearDown(Scene& scene);
    void compactLists();
    std::unique_ptr<Object> cloneTree(const Object& original, Scene* scene, Object* parent,
                                      std::vector<std::pair<Object*, Object*>>& pairs);

    RoutineId startRoutine(Component& owner, Routine r);
    void stepTask(Task& t);
    void cancelTask(Task& t);
    void finishTask(Task& t);

    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    std::string pendingLoad_;
    std::shared_ptr<AsyncLoad> pendingAsync_;
    int asyncFrames_ = 0;

    std::array<std::vector<Component*>, 3> live_;
    bool listsDirty_ = false;
    std::vector<Ref<Component>> starts_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<Call> calls_;
    std::vector<Ref<Object>> doomed_;
    std::vector<Ref<Component>> doomedComponents_;
    std::uint64_t nextId_ = 1;
    bool building_ = false;
    bool closing_ = false; ///< the world itself is going: nothing is unlisted one by one

    Time time_;
    Random random_;
    ErrorLog errors_;
};

/// The world that engine calls made outside a component reach: set by the running game or test.
World& world();
void setCurrentWorld(World* w);
inline Time& time() { return world().time(); }
inline Random& random() { return world().random(); }

/// A short form of the scene switches, as components write them.
struct SceneSwitch {
    void load(const std::string& name) { world().load(name); }
    std::shared_ptr<AsyncLoad> loadAsync(const std::string& name) { return world().loadAsync(name); }
    const std::string& active() const { return world().activeSceneName(); }
    bool isLoaded(const std::string& name) const { return world().activeSceneName() == name; }
};
inline SceneSwitch scenes() { return {}; }

/// Reports an error the engine caught, with where it happened.
void reportError(const std::string& where, const std::string& what);
/// Reports something a screen wanted and lacked: a picture, a sound, a text.
void reportMissing(const std::string& kind, const std::string& name);

// ---- templates -------------------------------------------------------------------------------

template <class T>
T* World::findOfType() {
    for (Object* r : roots())
        if (auto* t = r->findInChildren<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> World::findAllOfType() {
    std::vector<T*> out;
    for (Object* r : roots()) {
        auto part = r->findAllInChildren<T>();
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

template <class F>
void World::guarded(const char* where, const Component* c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        reportError(std::string(where) + (c ? " of " + c->object().path() : ""), e.what());
    }
}

} // namespace engine
