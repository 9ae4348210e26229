/*
 * Walks an object tree by recursion and hands back a plain pointer to the first object whose name
 * matches exactly.
 */
#include "shell/integer_named_file_finder.h"

engine::Object* IntegerNamedFileFinder::FindChildByNameRecursive(const engine::Object& root,
                                                                 std::string_view name) {
    for (const auto& child : root.children()) {
        if (child->name == name) return child.get();
        // A hit deeper down ends the loop, so later siblings are not visited.
        if (auto* found = FindChildByNameRecursive(*child, name)) return found;
    }
    return nullptr;
}
