#pragma once
/// Shared helpers: distinct random numbers, the path of an object for the log, and copying text to
/// the clipboard. As a component it copies the text of its object's first child.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string>
#include <vector>

/// GelechiinaeScript: small shared helpers.
class GelechiinaeScript : public engine::Component {
public:
    /// The numbers min..max-1 in random order (meant for min 0); empty when max ≤ min.
    static std::vector<int> GenerateMassIntWithException(int min, int max);
    /// The scene's name, the names from `endOject` down to the parent of `initialObject` (when
    /// `endOject` is one of its ancestors), and its own name, joined by '/'.
    static std::string getAbsolutePath(const engine::Object& initialObject, const engine::Object& endOject);
    /// Puts `textToCopy` on the clipboard and opens a mail to it.
    static void CopyTextInBuffer(const std::string& textToCopy);
    /// Puts the text on the first child of this object on the clipboard.
    void CopyTextInBuffer();
};
