#include "development/versions/TfCad_VersaoScriptPendente.h"

#include "development/tasks/TTarefaCampos.h"
#include "development/versions/TCad_VersaoScript.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_VersaoScriptPendente> fCad_VersaoScriptPendente;

namespace {

// A script keeps the spacing and the capitals it was typed with.
void TextoDeScript(TPNMemo &pMemo)
{
    pMemo.setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fonte(u"Monospace"_s);
    fonte.setStyleHint(QFont::TypeWriter);
    pMemo.setFont(fonte);
}

} // namespace

TfCad_VersaoScriptPendente::TfCad_VersaoScriptPendente(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_VersaoScriptPendente"_s);
    SetCaption(u"Meus Scripts"_s);
    FCns = TBasePesquisa::Create<TCns_VersaoScript>(this);
    FCad = TBaseSistema::Create<TCad_VersaoScript>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas = { { u"ID"_s, u"Código"_s }, { u"DESCRICAO"_s, u"Descrição"_s },
            { u"STATUS"_s, u"Status"_s }, { u"LKP_VERSAO"_s, u"Versão"_s },
            { u"LKP_SISTEMA"_s, u"Sistema"_s }, { u"MOTIVO"_s, u"Motivo"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBBtnEd_Versao,
        .NomeExcluir = u"o script"_s,
        .NomeCancelar = u"do script"_s,
    });
    TAbsDtSrc *script = FCad->DataSource();
    TPN_Interface::SetField(script, { u"ID"_s }, DBLbl_Codigo);
    TPN_Interface::SetField(script, { u"FK_VERSAO"_s }, DBBtnEd_Versao);
    TPN_Interface::SetField(script, { u"LKP_VERSAO"_s }, DBLbl_Versao);
    TPN_Interface::SetField(script, { u"FK_SISTEMA"_s }, DBBtnEd_Sistema);
    TPN_Interface::SetField(script, { u"LKP_SISTEMA"_s }, DBLbl_Sistema);
    TPN_Interface::SetField(script, { u"DESCRICAO"_s }, DBEd_Descricao);
    TPN_Interface::SetField(script, { u"STATUS"_s }, DBLbl_Status);
    TPN_Interface::SetField(script, { u"MOTIVO"_s }, DBLbl_Motivo);
    TPN_Interface::SetField(script, { u"SCRIPT"_s }, DBMemo_Script);
    DBBtnEd_Versao->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] {
            if (const int versao = TPN_ConsultaEspecifica::Versao(u"STATUS = 0"_s, u"Consulta de Versões"_s))
                TPN_Interface::SetValue(DBBtnEd_Versao, versao);
        });
    };
    DBBtnEd_Sistema->OnButtonClick = [this](QObject *) {
        ExecutarProtegido(this, [this] {
            if (const int sistema = TPN_Consulta::Sistema())
                TPN_Interface::SetValue(DBBtnEd_Sistema, sistema);
        });
    };
    fCad_VersaoScriptPendente = this;
}

TfCad_VersaoScriptPendente::~TfCad_VersaoScriptPendente() = default;

TItem TfCad_VersaoScriptPendente::Filtros()
{
    QStringList status { u"Todos"_s };
    status << TVersaoScriptStatus::Textos();
    return Grade {
        { u"Código"_s, u"Descrição"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos),
            Kit(Ed_Descricao, u"Ed_Descricao"_s),
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(status),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_VersaoScriptPendente::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Versão"_s,
                Linha { Kit(DBBtnEd_Versao, u"DBBtnEd_Versao"_s).Com(SoDigitos),
                    Kit(DBLbl_Versao, u"DBLbl_Versao"_s).Fator(1) } },
            { u"Sistema"_s,
                Linha { Kit(DBBtnEd_Sistema, u"DBBtnEd_Sistema"_s).Com(SoDigitos),
                    Kit(DBLbl_Sistema, u"DBLbl_Sistema"_s).Fator(1) } },
            { u"Descrição"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s) },
            { u"Status"_s, Kit(DBLbl_Status, u"DBLbl_Status"_s) },
            { u"Motivo"_s, Kit(DBLbl_Motivo, u"DBLbl_Motivo"_s) },
        },
        u"Script"_s,
        Kit(DBMemo_Script, u"DBMemo_Script"_s).Com(TextoDeScript).Fator(1),
    };
}

void TfCad_VersaoScriptPendente::CopiarFiltros()
{
    FCns->ID = Ed_Codigo->text().trimmed().toInt();
    FCns->Descricao = Ed_Descricao->text().trimmed();
    FCns->Status = CmbBox_Status->currentIndex() - 1;
    FCns->Usuario = TTarefaCampos::UsuarioLogado();
}

void TfCad_VersaoScriptPendente::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
    FCns->Usuario = TTarefaCampos::UsuarioLogado();
}

void TfCad_VersaoScriptPendente::AntesDeEditar()
{
    FCad->ValidarAlteracao();
}

void TfCad_VersaoScriptPendente::AntesDeExcluir()
{
    FCad->ValidarAlteracao();
}
