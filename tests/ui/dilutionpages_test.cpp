#include "dilutiontest.h"
