-- The layouts of the three demonstration reports, in the stored-layout format: a listing of
-- customers by city (text, enumerated status and period filters), of inactive customers (month
-- and year, code) and of the system's users (a user lookup). Each names its parameters as the
-- report's filters name them, with the "ATIVA_" switch of every filter; they stay in the
-- company's "Relatório Dinamico" folder where the reports' rows filed them. Texts outside ASCII
-- are JSON escapes, so the bytes stored are the same whatever the script's connection.

UPDATE SYS_RELATORIO_ITEM SET LAYOUT = 'CALDRIX-LAYOUT/1
{
  "pipelines": [
    {
      "name": "ppDBPipeline",
      "sql": "select C.ID, C.RAZAO_SOCIAL, M.MUNICIPIO CIDADE, E.UF, cast(C.DATA_CADASTRO as date) DATA_CADASTRO\nfrom CADASTRO C\nleft join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID and E.TIPO_ENDERECO = 0\nleft join UF_MUNICIPIO_IBGE M on M.ID = E.FK_UF_MUNICIPIO_IBGE\nwhere C.CHK_CLIENTE = ''S''\nand (:ATIVA_CIDADE = ''N'' or M.MUNICIPIO containing :CIDADE)\nand (:ATIVA_STATUS = ''N'' or :STATUS = -1 or coalesce(C.STATUS_SISTEMAS, 0) = :STATUS)\nand (:ATIVA_DATA = ''N'' or cast(C.DATA_CADASTRO as date) between :DATA_INICIAL and :DATA_FINAL)\norder by 3, 2",
      "parameters": [
        {
          "name": "CIDADE",
          "type": "string"
        },
        {
          "name": "ATIVA_CIDADE",
          "type": "string"
        },
        {
          "name": "STATUS",
          "type": "integer"
        },
        {
          "name": "ATIVA_STATUS",
          "type": "string"
        },
        {
          "name": "DATA_INICIAL",
          "type": "date"
        },
        {
          "name": "DATA_FINAL",
          "type": "date"
        },
        {
          "name": "ATIVA_DATA",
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
      "paperWidth": 210.0,
      "paperHeight": 297.0,
      "orientation": "portrait",
      "margins": [
        10.0,
        10.0,
        10.0,
        10.0
      ],
      "columns": 1,
      "columnGap": 0.0,
      "columnOrder": "across"
    },
    "pipeline": "ppDBPipeline",
    "bands": [
      {
        "kind": "pageHeader",
        "height": 19.0,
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
              190.0,
              8.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 12.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "CLIENTES POR CIDADE"
          },
          {
            "type": "Label",
            "name": "ppLbl_ID",
            "rect": [
              0.0,
              13.0,
              18.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "C\u00f3digo"
          },
          {
            "type": "Label",
            "name": "ppLbl_RAZAO_SOCIAL",
            "rect": [
              20.0,
              13.0,
              80.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "Cliente"
          },
          {
            "type": "Label",
            "name": "ppLbl_CIDADE",
            "rect": [
              102.0,
              13.0,
              50.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "Cidade"
          },
          {
            "type": "Label",
            "name": "ppLbl_UF",
            "rect": [
              154.0,
              13.0,
              8.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "UF"
          },
          {
            "type": "Label",
            "name": "ppLbl_DATA_CADASTRO",
            "rect": [
              164.0,
              13.0,
              22.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "Cadastro"
          }
        ]
      },
      {
        "kind": "detail",
        "height": 5.0,
        "stretch": true,
        "visible": true,
        "printOnFirstPage": true,
        "printOnLastPage": true,
        "alternateColor1": "",
        "alternateColor2": "",
        "components": [
          {
            "type": "DBText",
            "name": "ppDBText1",
            "rect": [
              0.0,
              0.0,
              18.0,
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
            "field": "ID",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText2",
            "rect": [
              20.0,
              0.0,
              80.0,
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
            "field": "RAZAO_SOCIAL",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText3",
            "rect": [
              102.0,
              0.0,
              50.0,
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
            "field": "CIDADE",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText4",
            "rect": [
              154.0,
              0.0,
              8.0,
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
            "field": "UF",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText5",
            "rect": [
              164.0,
              0.0,
              22.0,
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
            "field": "DATA_CADASTRO",
            "displayFormat": "dd/mm/yyyy"
          }
        ]
      },
      {
        "kind": "pageFooter",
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
            "name": "ppSystemVariable1",
            "rect": [
              150.0,
              1.0,
              40.0,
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
            "alignment": "right vcenter",
            "wordWrap": false,
            "stretch": false,
            "kind": "pageSetDesc",
            "displayFormat": ""
          }
        ]
      }
    ],
    "groups": []
  }
}
' WHERE ID = 4;

UPDATE SYS_RELATORIO_ITEM SET LAYOUT = 'CALDRIX-LAYOUT/1
{
  "pipelines": [
    {
      "name": "ppDBPipeline",
      "sql": "select C.ID, C.RAZAO_SOCIAL, C.DATA_ENCERRAMENTO_RECEITA\nfrom CADASTRO C\nwhere C.CHK_CLIENTE = ''S'' and coalesce(C.STATUS_SISTEMAS, 0) <> 0\nand (:ATIVA_MES_ANO = ''N'' or extract(year from C.DATA_ENCERRAMENTO_RECEITA) * 100\n    + extract(month from C.DATA_ENCERRAMENTO_RECEITA) >= cast(:ANO as integer) * 100 + cast(:MES as integer))\nand (:ATIVA_CODIGO = ''N'' or C.ID = :CODIGO)\norder by 2",
      "parameters": [
        {
          "name": "MES",
          "type": "integer"
        },
        {
          "name": "ANO",
          "type": "integer"
        },
        {
          "name": "ATIVA_MES_ANO",
          "type": "string"
        },
        {
          "name": "CODIGO",
          "type": "integer"
        },
        {
          "name": "ATIVA_CODIGO",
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
      "paperWidth": 210.0,
      "paperHeight": 297.0,
      "orientation": "portrait",
      "margins": [
        10.0,
        10.0,
        10.0,
        10.0
      ],
      "columns": 1,
      "columnGap": 0.0,
      "columnOrder": "across"
    },
    "pipeline": "ppDBPipeline",
    "bands": [
      {
        "kind": "pageHeader",
        "height": 19.0,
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
              190.0,
              8.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 12.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "CLIENTES INATIVOS"
          },
          {
            "type": "Label",
            "name": "ppLbl_ID",
            "rect": [
              0.0,
              13.0,
              18.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "C\u00f3digo"
          },
          {
            "type": "Label",
            "name": "ppLbl_RAZAO_SOCIAL",
            "rect": [
              20.0,
              13.0,
              110.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "Cliente"
          },
          {
            "type": "Label",
            "name": "ppLbl_DATA_ENCERRAMENTO_RECEITA",
            "rect": [
              132.0,
              13.0,
              30.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "Encerrado em"
          }
        ]
      },
      {
        "kind": "detail",
        "height": 5.0,
        "stretch": true,
        "visible": true,
        "printOnFirstPage": true,
        "printOnLastPage": true,
        "alternateColor1": "",
        "alternateColor2": "",
        "components": [
          {
            "type": "DBText",
            "name": "ppDBText1",
            "rect": [
              0.0,
              0.0,
              18.0,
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
            "field": "ID",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText2",
            "rect": [
              20.0,
              0.0,
              110.0,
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
            "field": "RAZAO_SOCIAL",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText3",
            "rect": [
              132.0,
              0.0,
              30.0,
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
            "field": "DATA_ENCERRAMENTO_RECEITA",
            "displayFormat": "dd/mm/yyyy"
          }
        ]
      },
      {
        "kind": "pageFooter",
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
            "name": "ppSystemVariable1",
            "rect": [
              150.0,
              1.0,
              40.0,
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
            "alignment": "right vcenter",
            "wordWrap": false,
            "stretch": false,
            "kind": "pageSetDesc",
            "displayFormat": ""
          }
        ]
      }
    ],
    "groups": []
  }
}
' WHERE ID = 5;

UPDATE SYS_RELATORIO_ITEM SET LAYOUT = 'CALDRIX-LAYOUT/1
{
  "pipelines": [
    {
      "name": "ppDBPipeline",
      "sql": "select U.ID, U.NOME, U.TIPO\nfrom SYS_USUARIO U\nwhere (:ATIVA_USUARIO = ''N'' or U.ID = :USUARIO)\norder by U.NOME",
      "parameters": [
        {
          "name": "USUARIO",
          "type": "integer"
        },
        {
          "name": "ATIVA_USUARIO",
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
      "paperWidth": 210.0,
      "paperHeight": 297.0,
      "orientation": "portrait",
      "margins": [
        10.0,
        10.0,
        10.0,
        10.0
      ],
      "columns": 1,
      "columnGap": 0.0,
      "columnOrder": "across"
    },
    "pipeline": "ppDBPipeline",
    "bands": [
      {
        "kind": "pageHeader",
        "height": 19.0,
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
              190.0,
              8.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 12.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "USU\u00c1RIOS DO SISTEMA"
          },
          {
            "type": "Label",
            "name": "ppLbl_ID",
            "rect": [
              0.0,
              13.0,
              18.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "C\u00f3digo"
          },
          {
            "type": "Label",
            "name": "ppLbl_NOME",
            "rect": [
              20.0,
              13.0,
              90.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "Usu\u00e1rio"
          },
          {
            "type": "Label",
            "name": "ppLbl_TIPO",
            "rect": [
              112.0,
              13.0,
              20.0,
              5.0
            ],
            "visible": true,
            "font": {
              "family": "DejaVu Sans",
              "size": 9.0,
              "bold": true,
              "italic": false,
              "underline": false
            },
            "color": "#ff000000",
            "backColor": "",
            "alignment": "left vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "Tipo"
          }
        ]
      },
      {
        "kind": "detail",
        "height": 5.0,
        "stretch": true,
        "visible": true,
        "printOnFirstPage": true,
        "printOnLastPage": true,
        "alternateColor1": "",
        "alternateColor2": "",
        "components": [
          {
            "type": "DBText",
            "name": "ppDBText1",
            "rect": [
              0.0,
              0.0,
              18.0,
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
            "field": "ID",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText2",
            "rect": [
              20.0,
              0.0,
              90.0,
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
            "field": "NOME",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText3",
            "rect": [
              112.0,
              0.0,
              20.0,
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
            "field": "TIPO",
            "displayFormat": ""
          }
        ]
      },
      {
        "kind": "pageFooter",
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
            "name": "ppSystemVariable1",
            "rect": [
              150.0,
              1.0,
              40.0,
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
            "alignment": "right vcenter",
            "wordWrap": false,
            "stretch": false,
            "kind": "pageSetDesc",
            "displayFormat": ""
          }
        ]
      }
    ],
    "groups": []
  }
}
' WHERE ID = 6;

