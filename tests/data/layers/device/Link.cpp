// Two service folders of one rank that include each other: a cycle.
#include "cloud/Account.h"
