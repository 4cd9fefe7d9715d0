/*
 * Makes a uniquely named folder under the system's temporary directory, and keeps the creating
 * process's id for remove() to compare.
 */
#include "tests/harness/TempFolder.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/base/report.h"

TempFolder::TempFolder() {
    // mkdtemp overwrites the six X's in place, so the name is the real one only after the call.
    std::string name = std::filesystem::temp_directory_path() / "marrowdeep-XXXXXX";
    if (!mkdtemp(name.data())) {
        reportFatal("%s: cannot make the folder", name.c_str());
    }
    path_ = name;
    maker_ = getpid();
}

TempFolder::~TempFolder() {
    remove();
}

void TempFolder::remove() {
    if (getpid() == maker_) {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}
