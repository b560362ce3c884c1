#include "development/admin/TfCad_ContingenciaNotaFiscal.h"

#include "development/admin/TCad_ContingenciaNotaFiscal.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_ContingenciaNotaFiscal> fCad_ContingenciaNotaFiscal;

namespace {

QStringList ComTodos(const QStringList &pTextos)
{
    QStringList textos { u"Todos"_s };
    return textos << pTextos;
}

void Estado(TPNEdit &pEdit)
{
    MaiusculasAoDigitar(pEdit);
    pEdit.setMaxLength(2);
}

} // namespace

TfCad_ContingenciaNotaFiscal::TfCad_ContingenciaNotaFiscal(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_ContingenciaNotaFiscal"_s);
    SetCaption(u"Contingência de Nota Fiscal"_s);
    FCns = TBasePesquisa::Create<TCns_ContingenciaNotaFiscal>(this);
    FCad = TBaseSistema::Create<TCad_ContingenciaNotaFiscal>(this);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas = { { u"ID"_s, u"Código"_s }, { u"UF"_s, u"UF"_s }, { u"MODELO"_s, u"Modelo"_s },
            { u"STATUS"_s, u"Status"_s }, { u"DATA_HORA_INICIO"_s, u"Início"_s },
            { u"DATA_HORA_FIM"_s, u"Fim"_s }, { u"JUSTIFICATIVA"_s, u"Justificativa"_s },
            { u"LKP_USUARIO"_s, u"Usuário"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_UF,
        .FocoEdicao = DBEd_UF,
        .NomeExcluir = u"a contingência"_s,
        .NomeCancelar = u"da contingência"_s,
    });
    TPN_Interface::SetField(FCad->DataSource(), { u"ID"_s }, DBLbl_Codigo);
    TPN_Interface::SetField(FCad->DataSource(), { u"UF"_s }, DBEd_UF);
    TPN_Interface::SetField(FCad->DataSource(), { u"MODELO"_s }, DBCmbBox_Modelo);
    TPN_Interface::SetField(FCad->DataSource(), { u"STATUS"_s }, DBCmbBox_Status);
    TPN_Interface::SetField(FCad->DataSource(), { u"DATA_HORA_INICIO"_s }, DBEd_DataHoraInicio);
    TPN_Interface::SetField(FCad->DataSource(), { u"DATA_HORA_FIM"_s }, DBEd_DataHoraFim);
    TPN_Interface::SetField(FCad->DataSource(), { u"JUSTIFICATIVA"_s }, DBMemo_Justificativa);
    TPN_Interface::SetField(FCad->DataSource(), { u"LKP_USUARIO"_s }, DBLbl_Usuario);
    fCad_ContingenciaNotaFiscal = this;
}

TfCad_ContingenciaNotaFiscal::~TfCad_ContingenciaNotaFiscal() = default;

TItem TfCad_ContingenciaNotaFiscal::Filtros()
{
    return Grade {
        { u"UF"_s, u"Modelo"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_UF, u"Ed_UF"_s).Com(Estado),
            Kit(CmbBox_Modelo, u"CmbBox_Modelo"_s).Itens(ComTodos(TTextosContingencia::Modelos())),
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(ComTodos(TTextosContingencia::Status())),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_ContingenciaNotaFiscal::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"UF"_s, Kit(DBEd_UF, u"DBEd_UF"_s).Com(Estado) },
            { u"Modelo"_s, Kit(DBCmbBox_Modelo, u"DBCmbBox_Modelo"_s).Itens(TTextosContingencia::Modelos()) },
            { u"Status"_s, Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(TTextosContingencia::Status()) },
            { u"Início"_s, Kit(DBEd_DataHoraInicio, u"DBEd_DataHoraInicio"_s) },
            { u"Fim"_s, Kit(DBEd_DataHoraFim, u"DBEd_DataHoraFim"_s) },
            { u"Justificativa"_s, Kit(DBMemo_Justificativa, u"DBMemo_Justificativa"_s) },
            { u"Usuário"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
        },
        Estica(),
    };
}

void TfCad_ContingenciaNotaFiscal::CopiarFiltros()
{
    FCns->ID = 0;
    FCns->UF = Ed_UF->text().trimmed();
    FCns->Modelo = CmbBox_Modelo->currentIndex() - 1;
    FCns->Status = CmbBox_Status->currentIndex() - 1;
}

void TfCad_ContingenciaNotaFiscal::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}
