#pragma once

struct xAnimTable;

/// "HazardStandard": an idle and an active state, for models that hazards animate.
xAnimTable* ZNPC_AnimTable_HazardStd();
