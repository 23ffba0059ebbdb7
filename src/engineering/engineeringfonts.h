#pragma once

// The engineering windows' forms ask for "Arial" and "Agency FB"; this makes
// them find Liberation Sans and Liberation Sans Narrow, which have the same
// metrics and ship with the system. Safe to call more than once.
void installEngineeringFontSubstitutions();
