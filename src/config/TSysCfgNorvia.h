#pragma once
// The house-profile configuration of the logged-in user. It holds nothing yet: its fields
// arrive with the house-profile loader.

class TSysCfgNorvia { };
