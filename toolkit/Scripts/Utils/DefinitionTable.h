#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "toolkit/Scripts/Utils/OrderedMap.h"

namespace Tavrik {

/// The definitions of a configuration by their `id`. A copy of the table shares them.
template <class T>
class DefinitionTable {
public:
    /// Of two with one id the first stays, and the second is logged as the error followed by the id.
    void Add(const T& a_definition, std::string_view a_duplicateError) {
        std::shared_ptr<T>& entry = m_definitions[a_definition.id];
        if (entry) {
            Engine::Log::Error("{}{}", a_duplicateError, a_definition.id);
        } else {
            entry = std::make_shared<T>(a_definition);
        }
    }

    /// Null for an unknown id.
    std::shared_ptr<T> Get(std::string_view a_id, bool a_copy) const {
        const std::shared_ptr<T>* entry = m_definitions.Find(a_id);
        if (!entry) return nullptr;
        return a_copy ? std::make_shared<T>(**entry) : *entry;
    }

private:
    OrderedMap<std::shared_ptr<T>> m_definitions;
};

}  // namespace Tavrik
