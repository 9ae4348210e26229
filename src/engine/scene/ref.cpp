/*
 * Makes the anchors, redirects them while a tree is copied and words the errors for references
 * that fail.
 */
#include "engine/scene/ref.h"

#include <atomic>
#include <string>
#include <unordered_map>

namespace engine::detail {

namespace {
// Starts at 1 because `Ref::id` gives 0 for an unset reference, which must not equal a real one.
std::uint64_t nextAnchorId = 1;
}

// Set while World::instantiate copies a tree.
thread_local const std::unordered_map<const Anchor*, std::shared_ptr<Anchor>>* activeRemap = nullptr;

std::shared_ptr<Anchor> newAnchor(void* target, const char* kind) {
    auto a = std::make_shared<Anchor>();
    a->target = target;
    a->id = nextAnchorId++;
    a->kind = kind;
    return a;
}

const std::shared_ptr<Anchor>* remapAnchor(const std::shared_ptr<Anchor>& original) {
    if (!activeRemap) return nullptr;
    auto it = activeRemap->find(original.get());
    // An anchor outside the copied tree has no entry; on null, `Ref` keeps the original.
    return it == activeRemap->end() ? nullptr : &it->second;
}

void throwMissing(const Anchor* anchor, const char* wanted) {
    if (!anchor) throw MissingReference(std::string("reference to ") + wanted + " is not set");
    throw MissingReference(std::string("the ") + anchor->kind + " #" + std::to_string(anchor->id) +
                           " has been destroyed");
}

} // namespace engine::detail
