#include "agenda/resources/TfCad_Recurso.h"

#include "agenda/resources/TCad_Recurso.h"
#include "core/TExceptions.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include "widgets/TPNControles.h"
#include <QStyleOptionViewItem>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_Recurso> fCad_Recurso;

TfCad_Recurso::TfCad_Recurso(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Recurso"_s);
    SetCaption(u"Cadastro de Recursos para Agendamento"_s);
    FConsulta = TBasePesquisa::Create<TCns_Recurso>(this);
    FCadastro = TBaseSistema::Create<TCad_Recurso>(this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"ID"_s, u"ID"_s }, { u"DESCRICAO"_s, u"Descrição"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBEd_Descricao,
        .NomeExcluir = u"o recurso"_s,
        .NomeCancelar = {},
    });
    TPN_Interface::SetField(FCadastro->DataSource(), { u"ID"_s }, DBLbl_ID);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"DESCRICAO"_s }, DBEd_Descricao);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"OBSERVACAO"_s }, DBMm_Observacao);
    TPNGridDataLink::De(Grd_Grade)->DefinirColunas(
        { { u"ID"_s, u"ID"_s, 80 }, { u"DESCRICAO"_s, u"Descrição"_s, 400 } });
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [](QObject *, QStyleOptionViewItem &Option, const QModelIndex &) {
            Grd_GradeDrawColumnCell(Option);
        });
    fCad_Recurso = this;
}

// The selected row in bold; the text black on every row.
void TfCad_Recurso::Grd_GradeDrawColumnCell(QStyleOptionViewItem &Option)
{
    if (Option.state.testFlag(QStyle::State_Selected))
        Option.font.setBold(true);
    Option.palette.setColor(QPalette::Text, Qt::black);
    Option.palette.setColor(QPalette::HighlightedText, Qt::black);
}

TfCad_Recurso::~TfCad_Recurso()
{
    // The records close their data only when the widgets take their children down, after
    // this screen's own part is gone.
    PgCtrl_Cadastro->disconnect(this);
}

TItem TfCad_Recurso::Filtros()
{
    return Grade {
        { u"ID"_s, u"Descrição"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos),
            Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_Recurso::Principal()
{
    return Coluna {
        Formulario {
            { u"ID"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s) },
            { u"Descrição"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(MaiusculasAoDigitar) },
            { u"Observação"_s, Kit(DBMm_Observacao, u"DBMm_Observacao"_s) },
        },
        Estica(),
    };
}

void TfCad_Recurso::CopiarFiltros()
{
    if (const QString codigo = Ed_Codigo->text().trimmed(); !codigo.isEmpty())
        FConsulta->ID = codigo.toInt();
    FConsulta->Descricao = Ed_Descricao->text().trimmed();
}

void TfCad_Recurso::FiltrarPorId(const Variant &pId)
{
    FConsulta->ID = pId.AsInteger();
}

void TfCad_Recurso::FalhaExclusao(const std::exception &E)
{
    if (TCad_Recurso::RecursoUtilizado(E))
        TPN_Interface::ExceptionShow(
            this, TExceptionValidacao(u"Não é possível excluir um recurso que já foi utilizado!"_s));
    else
        TPN_Interface::ExceptionShow(this, E);
}
