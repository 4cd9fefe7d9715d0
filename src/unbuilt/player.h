#pragma once

// zFeet
inline void zFeetGetIDs() {}
