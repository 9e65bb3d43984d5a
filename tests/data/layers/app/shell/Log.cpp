// The shell reaching up to the application object beside it.
#include "app/Application.h"
