#pragma once

#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"
#include "toolkit/Scripts/Utils/Saving/SavedFields.h"

namespace Tavrik {

/// One list of a record's members for both its data files and its saves, in the order in which a save writes them:
///
///     template <class M>
///     void Members(M& a_members) {
///         a_members.Required("id", id);            // in both; data must name it
///         a_members.Optional("level", level);      // in both
///         a_members.Saved("progress", progress);   // in saves only
///         a_members.Derived("pair", Pair());       // written to saves, never read
///         a_members.Require(level >= 0, "a level of 0 or more");  // of a record read from a save
///     }
///     void Describe(Engine::Fields& a_fields) { DescribeMembers(a_fields, *this); }
///     void DescribeSaved(SavedFields& a_fields) { DescribeMembers(a_fields, *this); }
///
/// Data files know nothing of the saved-only members: one that names them is refused as it always was.
class DataMembers {
public:
    explicit DataMembers(Engine::Fields& a_fields) : m_fields(a_fields) {}

    template <class T>
    void Required(std::string_view a_name, T& a_value) {
        m_fields.Required(a_name, a_value);
    }
    template <class T>
    void Optional(std::string_view a_name, T& a_value) {
        m_fields.Optional(a_name, a_value);
    }
    template <class T>
    void Saved(std::string_view, T&) {}
    template <class T>
    void Derived(std::string_view, const T&) {}
    void Require(bool, std::string_view) {}

private:
    Engine::Fields& m_fields;
};

class SavedMembers {
public:
    explicit SavedMembers(SavedFields& a_fields) : m_fields(a_fields) {}

    template <class T>
    void Required(std::string_view a_name, T& a_value) {
        Add(a_name, a_value);
    }
    template <class T>
    void Optional(std::string_view a_name, T& a_value) {
        Add(a_name, a_value);
    }
    template <class T>
    void Saved(std::string_view a_name, T& a_value) {
        Add(a_name, a_value);
    }
    template <class T>
    void Derived(std::string_view a_name, const T& a_value) {
        m_fields.AddDerived(a_name, a_value);
    }
    void Require(bool a_condition, std::string_view a_expectation) { m_fields.Require(a_condition, a_expectation); }

private:
    /// A pair of whole numbers, which a data file gives as a list, is saved as an object of x and y.
    struct SavedPair {
        Engine::IVec2& pair;

        void DescribeSaved(SavedFields& a_fields) { a_fields.Add("x", pair.x).Add("y", pair.y); }
    };

    template <class T>
    void Add(std::string_view a_name, T& a_value) {
        m_fields.Add(a_name, a_value);
    }
    void Add(std::string_view a_name, Engine::IVec2& a_value) {
        SavedPair saved{a_value};
        m_fields.Add(a_name, saved);
    }

    SavedFields& m_fields;
};

template <class R>
void DescribeMembers(Engine::Fields& a_fields, R& a_record) {
    DataMembers members{a_fields};
    a_record.Members(members);
}

template <class R>
void DescribeMembers(SavedFields& a_fields, R& a_record) {
    SavedMembers members{a_fields};
    a_record.Members(members);
}

}  // namespace Tavrik
