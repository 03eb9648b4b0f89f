/*
 * Bundles load, store and change test by reference to s, which must outlive them.
 */
#include "screen5.h"

namespace screens::screen5 {

Branch screen5_branch(Screens& s) {
    return Branch{[&s] { Screen_load5(s); }, [&s] { Screen_store5(s); }, [&s] { return Screen_changed5(s); }};
}

}  // namespace screens::screen5
