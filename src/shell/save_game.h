#pragma once
/// A pair of controls that copy the owned and placed item lists to backup keys and back.

#include "engine/scene/component.h"

namespace shell {

/// The item-list backup.
class SaveGame : public engine::Component {
public:
    /// "SaveAll" := "allIndexOfBuyedProduct", "SaveAllIn" := "indToAdder".
    void Save();
    /// The lists from their backups; a list without a backup stays as it is.
    void Load();
};

} // namespace shell
