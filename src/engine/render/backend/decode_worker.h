#pragma once
/// One thread that reads pictures' size levels from their files ahead of their drawing, so that a
/// frame that shows them has nothing left to decode. The thread only turns a file into pixels of its
/// own: the pixels reach their texture on the main thread, in `deliver`. It holds no texture, only a
/// weak reference that it checks and never follows, so a picture let go while it waits or is being
/// read is simply not given its pixels.

#include "engine/render/texture.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::render::backend {

class DeviceTexture;

class DecodeWorker {
public:
    /// At most `capacity` levels are asked for and not yet delivered at any time.
    explicit DecodeWorker(std::size_t capacity = 32);
    /// Stops the thread: the reading under way ends, what still waits is dropped.
    ~DecodeWorker();
    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;

    /// Asks for level `level` of `texture` to be read; an `urgent` ask goes before all that wait. True
    /// when it is in memory, asked for already or asked for now; false when enough is asked for (ask
    /// again in a later frame).
    bool request(const std::shared_ptr<DeviceTexture>& texture, int level, bool urgent = false);
    /// Gives the levels read since the last call to their textures, where those are still held;
    /// returns how many were given. On the main thread only.
    int deliver();
    /// Levels asked for and not yet delivered.
    std::size_t pending() const { return asked_.size(); }

private:
    struct Job {
        std::weak_ptr<Texture> texture;
        const Texture* key = nullptr; ///< the texture's address when asked: compared, never followed
        int level = 0;
        std::string source;
        Image pixels;
    };
    void run();

    std::size_t capacity_;
    /// What is asked for and not delivered, by texture and level; the main thread's alone.
    std::vector<std::pair<const Texture*, int>> asked_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> waiting_; ///< guarded by `mutex_`
    std::vector<Job> read_;   ///< guarded by `mutex_`
    bool stop_ = false;       ///< guarded by `mutex_`
    std::thread thread_;
};

} // namespace engine::render::backend
