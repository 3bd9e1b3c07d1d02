/*
 * Names the probe's fields for the loader and writes its callbacks down as text, such as
 * "A:create".
 */
#include "tests/engine/Probe.h"

namespace Testing {

using namespace Engine;

ENGINE_COMPONENT(Probe);

void Probe::Record::Describe(Fields& a_fields) {
    a_fields.Required("amount", amount);
    a_fields.Optional("place", place);
}

void Probe::Describe(Fields& a_fields) {
    a_fields.Optional("number", number);
    a_fields.Optional("color", color);
    a_fields.Optional("ease", ease);
    a_fields.Optional("other", other);
    a_fields.Optional("records", records);
}

void Probe::Note(const std::string& a_what) const {
    PerRun<Journal>().push_back(Object().Name() + ":" + a_what);
}

void Probe::OnCreate() {
    // Taken during the callback itself, since a look at the reference afterwards could not tell
    // when it was bound.
    otherWasBoundAtCreation = static_cast<bool>(other);
    Note("create");
}

}  // namespace Testing
