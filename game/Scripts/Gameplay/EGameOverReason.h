/*
 * Names the outcomes of a level, with NONE among them.
 */
#pragma once

namespace Quelbor {

enum class EGameOverReason { NONE, LEFT, TIMES_UP, DEADEND, WIN };

}  // namespace Quelbor
