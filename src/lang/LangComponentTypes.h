#pragma once

// Lets templates name the label components: "ResText" (field "ResName") and "LangTextFit".
void RegisterLangComponentTypes();
