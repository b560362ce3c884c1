-- The layout designer in the demonstration: the kitchen kind folders under the demo company's
-- folder, one kitchen layout made from the starting template Cozinha.rtm, and the support user's
-- right to the layout entries of the menu: the explorer to open and run layouts, not to change the
-- store (no new, edit or delete), and the kitchen layouts.

INSERT INTO SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID)
    SELECT NEXT VALUE FOR GEN_SYS_RELATORIO_PASTA, K.DESCRICAO, P.ID
    FROM SYS_RELATORIO_PASTA P
    CROSS JOIN (SELECT 'Impressão de Cozinha' DESCRICAO FROM RDB$DATABASE
        UNION ALL SELECT 'Impressão de Cancelamento de Cozinha' FROM RDB$DATABASE
        UNION ALL SELECT 'Pedido de Venda' FROM RDB$DATABASE) K
    WHERE P.DESCRICAO = 'COMERCIAL SERRA VERDE LTDA' AND P.PARENT_ID = 0
        AND NOT EXISTS (SELECT 1 FROM SYS_RELATORIO_PASTA F WHERE F.PARENT_ID = P.ID AND F.DESCRICAO = K.DESCRICAO);

INSERT INTO SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, TIPO, TAMANHO, MODIFICADO, LAYOUT)
    SELECT NEXT VALUE FOR GEN_SYS_RELATORIO_ITEM, F.ID, 'Pedido de Cozinha', 31, 1, 5229,
        LOCALTIMESTAMP - CAST('1899-12-30 00:00:00' AS TIMESTAMP), 'CALDRIX-LAYOUT/1
{
  "pipelines": [
    {
      "name": "ppDBPipeline",
      "sql": "select cast(:PEDIDO as integer) PEDIDO, cast(:MESA as varchar(20)) MESA, cast(:ITENS as varchar(4000)) ITENS from RDB$DATABASE",
      "parameters": [
        {
          "name": "PEDIDO",
          "type": "integer"
        },
        {
          "name": "MESA",
          "type": "string"
        },
        {
          "name": "ITENS",
          "type": "string"
        }
      ],
      "master": "",
      "detailFields": "",
      "masterFields": "",
      "openDataSource": true,
      "closeDataSource": true
    }
  ],
  "report": {
    "name": "Report",
    "page": {
      "paperWidth": 80.0,
      "paperHeight": 150.0,
      "orientation": "portrait",
      "margins": [
        3.0,
        3.0,
        3.0,
        3.0
      ],
      "columns": 1,
      "columnGap": 0.0,
      "columnOrder": "across"
    },
    "pipeline": "ppDBPipeline",
    "groups": [],
    "bands": [
      {
        "kind": "title",
        "height": 8.0,
        "stretch": true,
        "visible": true,
        "printOnFirstPage": true,
        "printOnLastPage": true,
        "alternateColor1": "",
        "alternateColor2": "",
        "components": [
          {
            "type": "Label",
            "name": "ppLbl_Titulo",
            "rect": [
              0.0,
              0.0,
              74.0,
              7.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 11.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "PEDIDO DE COZINHA"
          }
        ]
      },
      {
        "kind": "detail",
        "height": 15.0,
        "stretch": true,
        "visible": true,
        "printOnFirstPage": true,
        "printOnLastPage": true,
        "alternateColor1": "",
        "alternateColor2": "",
        "components": [
          {
            "type": "DBText",
            "name": "ppDBText_PEDIDO",
            "rect": [
              0.0,
              0.0,
              74.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": false,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "pipeline": "ppDBPipeline",
            "field": "PEDIDO",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText_MESA",
            "rect": [
              0.0,
              5.0,
              74.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": false,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "pipeline": "ppDBPipeline",
            "field": "MESA",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText_ITENS",
            "rect": [
              0.0,
              10.0,
              74.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": false,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "pipeline": "ppDBPipeline",
            "field": "ITENS",
            "displayFormat": ""
          }
        ]
      },
      {
        "kind": "summary",
        "height": 6.0,
        "stretch": true,
        "visible": true,
        "printOnFirstPage": true,
        "printOnLastPage": true,
        "alternateColor1": "",
        "alternateColor2": "",
        "components": [
          {
            "type": "SystemVariable",
            "name": "ppSysVar_DataHora",
            "rect": [
              0.0,
              0.0,
              74.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 7.0,
              "bold": false,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "kind": "printDateTime",
            "displayFormat": ""
          }
        ]
      }
    ]
  }
}
'
    FROM SYS_RELATORIO_PASTA F JOIN SYS_RELATORIO_PASTA P ON P.ID = F.PARENT_ID
    WHERE F.DESCRICAO = 'Impressão de Cozinha' AND P.DESCRICAO = 'COMERCIAL SERRA VERDE LTDA' AND P.PARENT_ID = 0
        AND NOT EXISTS (SELECT 1 FROM SYS_RELATORIO_ITEM I WHERE I.FK_SYS_RELATORIO_PASTA = F.ID);

INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO)
    SELECT NEXT VALUE FOR GEN_SYS_MODULO, 'FuncLayoutDinamicoAdministrativo', 'RELATÓRIOS DINÂMICOS MODO ADMIN', 2, 0, 0, '[13]', 0
    FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM SYS_MODULO WHERE MODULO = 'FuncLayoutDinamicoAdministrativo');
INSERT INTO SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR,
        PERMISSAO_EXCLUIR)
    SELECT NEXT VALUE FOR GEN_SYS_USUARIO_MUDULO, U.ID, M.ID, 0, 1, 1, 1
    FROM SYS_USUARIO U, SYS_MODULO M WHERE U.NOME = 'SUPORTE' AND M.MODULO = 'FuncLayoutDinamicoAdministrativo'
        AND NOT EXISTS (SELECT 1 FROM SYS_USUARIO_MODULO UM WHERE UM.FK_USUARIO = U.ID AND UM.FK_MODULO = M.ID);

INSERT INTO SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO)
    SELECT NEXT VALUE FOR GEN_SYS_MODULO, 'FuncCadastrarRelatorioCozinha', 'CADASTRAR RELATÓRIOS DINÂMICOS - COZINHA', 2, 0, 0, '[13]', 0
    FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM SYS_MODULO WHERE MODULO = 'FuncCadastrarRelatorioCozinha');
INSERT INTO SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR,
        PERMISSAO_EXCLUIR)
    SELECT NEXT VALUE FOR GEN_SYS_USUARIO_MUDULO, U.ID, M.ID, 0, 0, 0, 1
    FROM SYS_USUARIO U, SYS_MODULO M WHERE U.NOME = 'SUPORTE' AND M.MODULO = 'FuncCadastrarRelatorioCozinha'
        AND NOT EXISTS (SELECT 1 FROM SYS_USUARIO_MODULO UM WHERE UM.FK_USUARIO = U.ID AND UM.FK_MODULO = M.ID);
