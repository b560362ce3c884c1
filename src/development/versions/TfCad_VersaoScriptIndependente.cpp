#include "development/versions/TfCad_VersaoScriptIndependente.h"

#include "development/versions/TCad_VersaoScript.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_VersaoScriptIndependente> fCad_VersaoScriptIndependente;

TfCad_VersaoScriptIndependente::TfCad_VersaoScriptIndependente(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_VersaoScriptIndependente"_s);
    SetCaption(u"Scripts para Clientes"_s);
    FCns = TBasePesquisa::Create<TCns_VersaoScriptIndependente>(this);
    FCad = TBaseSistema::Create<TCad_VersaoScriptIndependente>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas = { { u"ID"_s, u"Código"_s }, { u"DESCRICAO"_s, u"Descrição"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBEd_Descricao,
        .NomeExcluir = u"o script"_s,
        .NomeCancelar = u"do script"_s,
    });
    TAbsDtSrc *script = FCad->DataSource();
    TPN_Interface::SetField(script, { u"ID"_s }, DBLbl_Codigo);
    TPN_Interface::SetField(script, { u"DESCRICAO"_s }, DBEd_Descricao);
    TPN_Interface::SetField(script, { u"LKP_USUARIO"_s }, DBLbl_Usuario);
    TPN_Interface::SetField(script, { u"SCRIPT"_s }, DBMemo_Script);
    fCad_VersaoScriptIndependente = this;
}

TfCad_VersaoScriptIndependente::~TfCad_VersaoScriptIndependente() = default;

TItem TfCad_VersaoScriptIndependente::Filtros()
{
    return Grade {
        { u"Código"_s, u"Descrição"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos),
            Kit(Ed_Descricao, u"Ed_Descricao"_s),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_VersaoScriptIndependente::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Descrição"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s) },
            { u"Usuário"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
        },
        u"Script"_s,
        Kit(DBMemo_Script, u"DBMemo_Script"_s)
            .Com([](TPNMemo &pMemo) { pMemo.setLineWrapMode(QPlainTextEdit::NoWrap); })
            .Fator(1),
    };
}

void TfCad_VersaoScriptIndependente::CopiarFiltros()
{
    FCns->ID = Ed_Codigo->text().trimmed().toInt();
    FCns->Descricao = Ed_Descricao->text().trimmed();
}

void TfCad_VersaoScriptIndependente::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}
