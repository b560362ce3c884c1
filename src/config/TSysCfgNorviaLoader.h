#pragma once
// Fills the house-profile configuration after login. It reads nothing yet: the load arrives
// with the house-profile fields.

class TSysCfgNorviaLoader { };
