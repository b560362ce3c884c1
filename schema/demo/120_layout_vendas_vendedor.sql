-- "Vendas por Vendedor" was filed with its filters but no layout, so opening it said the layout
-- was corrupted. Its layout lists the sales orders (order types of kind 0) by seller, internal or
-- external, with every filter the report's rows name; the demonstration's sales get their sellers:
-- the first three the internal seller CARLOS, the last the representative ANA PAULA. Texts outside
-- ASCII are JSON escapes, so the bytes stored are the same whatever the script's connection.

UPDATE PEDIDO SET FK_VENDEDOR = (SELECT FIRST 1 ID FROM CADASTRO WHERE CNPJ_CPF = '111.444.777-35')
    WHERE NRO_PEDIDO IN ('PV-000101', 'PV-000102', 'PV-000103');
UPDATE PEDIDO SET FK_VENDEDOR_EXTERNO = (SELECT FIRST 1 ID FROM CADASTRO WHERE CNPJ_CPF = '271.828.182-05')
    WHERE NRO_PEDIDO = 'PV-000104';

UPDATE SYS_RELATORIO_ITEM SET LAYOUT = 'CALDRIX-LAYOUT/1
{
  "pipelines": [
    {
      "name": "ppDBPipeline",
      "sql": "select coalesce(V.RAZAO_SOCIAL, ''SEM VENDEDOR'') VENDEDOR_NOME, P.NRO_PEDIDO, P.DATA_EMISSAO,\nC.RAZAO_SOCIAL CLIENTE_NOME, P.TOTAL_PEDIDO\nfrom PEDIDO P\njoin TIPO_PEDIDO T on T.ID = P.FK_TIPO_PEDIDO and T.TIPO = 0\njoin CADASTRO C on C.ID = P.FK_CADASTRO\nleft join CADASTRO V on V.ID = coalesce(P.FK_VENDEDOR, P.FK_VENDEDOR_EXTERNO)\nleft join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID and E.TIPO_ENDERECO = 0\nwhere (:ATIVA_DATA = ''N'' or P.DATA_EMISSAO between :DATA_INICIAL and :DATA_FINAL)\nand (:ATIVA_CLIENTE = ''N'' or P.FK_CADASTRO = :CLIENTE)\nand (:ATIVA_VENDEDOR = ''N'' or P.FK_VENDEDOR = :VENDEDOR or P.FK_VENDEDOR_EXTERNO = :VENDEDOR)\nand (:ATIVA_UF = ''N'' or E.UF = :UF)\nand (:ATIVA_PRODUTOS = ''N'' or exists(select 1 from PEDIDO_ITEM I where I.FK_PEDIDO = P.ID\nand ('','' || cast(:PRODUTOS as varchar(1000)) || '','') containing ('','' || I.FK_PRODUTO || '','')))\norder by 1, P.DATA_EMISSAO, P.NRO_PEDIDO",
      "parameters": [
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
        },
        {
          "name": "CLIENTE",
          "type": "integer"
        },
        {
          "name": "ATIVA_CLIENTE",
          "type": "string"
        },
        {
          "name": "VENDEDOR",
          "type": "integer"
        },
        {
          "name": "ATIVA_VENDEDOR",
          "type": "string"
        },
        {
          "name": "UF",
          "type": "string"
        },
        {
          "name": "ATIVA_UF",
          "type": "string"
        },
        {
          "name": "PRODUTOS",
          "type": "string"
        },
        {
          "name": "ATIVA_PRODUTOS",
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
            "caption": "VENDAS POR VENDEDOR"
          },
          {
            "type": "Label",
            "name": "ppLbl_VENDEDOR_NOME",
            "rect": [
              0.0,
              13.0,
              58.0,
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
            "caption": "Vendedor"
          },
          {
            "type": "Label",
            "name": "ppLbl_NRO_PEDIDO",
            "rect": [
              60.0,
              13.0,
              24.0,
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
            "caption": "Pedido"
          },
          {
            "type": "Label",
            "name": "ppLbl_DATA_EMISSAO",
            "rect": [
              86.0,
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
            "caption": "Emiss\u00e3o"
          },
          {
            "type": "Label",
            "name": "ppLbl_CLIENTE_NOME",
            "rect": [
              110.0,
              13.0,
              56.0,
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
            "name": "ppLbl_TOTAL_PEDIDO",
            "rect": [
              168.0,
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
            "alignment": "right vcenter",
            "wordWrap": false,
            "stretch": false,
            "caption": "Total"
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
              58.0,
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
            "field": "VENDEDOR_NOME",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText2",
            "rect": [
              60.0,
              0.0,
              24.0,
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
            "field": "NRO_PEDIDO",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText3",
            "rect": [
              86.0,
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
            "field": "DATA_EMISSAO",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText4",
            "rect": [
              110.0,
              0.0,
              56.0,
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
            "field": "CLIENTE_NOME",
            "displayFormat": ""
          },
          {
            "type": "DBText",
            "name": "ppDBText5",
            "rect": [
              168.0,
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
            "alignment": "right vcenter",
            "wordWrap": false,
            "stretch": false,
            "pipeline": "ppDBPipeline",
            "field": "TOTAL_PEDIDO",
            "displayFormat": "#,##0.00"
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
' WHERE DESCRICAO = 'VENDAS POR VENDEDOR' AND MODELO = 17 AND LAYOUT IS NULL;
