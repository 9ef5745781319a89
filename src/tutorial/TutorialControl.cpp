#include "tutorial/TutorialControl.h"
