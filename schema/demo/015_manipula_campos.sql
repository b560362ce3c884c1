-- A layout the support supervisor arranged on the support report: the period starts thirty
-- days back, the company filter comes first and the technician filter is hidden.
INSERT INTO SYS_MANIPULA_CAMPOS (ID, IDENTIFICADOR_FORM, SCHEMAS) VALUES (1, 'FS_TfRel_Suporte', '[
  {
    "NOME": "Ed_DataInicial",
    "WIDTH": 100,
    "HEIGHT": 22,
    "TOP": 16,
    "LEFT": 96,
    "VISIBLE": true,
    "DEFAULT_VALUE": "[DATA] - 30",
    "ENABLED": true,
    "TABORDER": 1
  },
  {
    "NOME": "Ed_Empresa",
    "WIDTH": 240,
    "HEIGHT": 22,
    "TOP": 16,
    "LEFT": 220,
    "VISIBLE": true,
    "DEFAULT_VALUE": "[EMPRESA]",
    "ENABLED": true,
    "TABORDER": 0
  },
  {
    "NOME": "Ed_Tecnico",
    "WIDTH": 180,
    "HEIGHT": 22,
    "TOP": 48,
    "LEFT": 96,
    "VISIBLE": false,
    "DEFAULT_VALUE": "",
    "ENABLED": true,
    "TABORDER": 2
  }
]');
SET GENERATOR GEN_SYS_MANIPULA_CAMPOS TO 1;
