#include "fixedreports/TfRel_SuporteHorarioFuncionamento.h"

#include "widgets/TPNControles.h"
#include "fixedreports/TDMRel_SuporteHorarioFuncionamento.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfRel_SuporteHorarioFuncionamento> fRel_SuporteHorarioFuncionamento;

TfRel_SuporteHorarioFuncionamento::TfRel_SuporteHorarioFuncionamento(QWidget *pParent)
    : TfRel_(pParent)
{
    setObjectName(u"fRel_SuporteHorarioFuncionamento"_s);
    SetCaption(u"Relatório de Horario de Funcionamento dos Clientes"_s);
    Montar();
    fRel_SuporteHorarioFuncionamento = this;
}

TfRel_SuporteHorarioFuncionamento::~TfRel_SuporteHorarioFuncionamento() = default;

void TfRel_SuporteHorarioFuncionamento::Montar()
{
    TPN_Layout::Montar(this,
        Coluna {
            Grade {
                { u"Tipo "_s,
                    Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s)
                        .Itens({ u"Sintético"_s, u"Analítico"_s, u"Listagem de clientes para contato"_s }) },
                { u"Status Cliente"_s,
                    Kit(CmbBox_ClienteStatus, u"CmbBox_ClienteStatus"_s)
                        .Itens({ u"Indefinido"_s, u"Ativo"_s, u"Inativo"_s, u"Todos"_s }) },
            },
            Linha { Estica(), Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Gerar"_s) },
            Estica(),
        });
    CmbBox_Tipo->setCurrentIndex(Tp_Sintetico);
    CmbBox_ClienteStatus->setCurrentIndex(kStatusTodos);
    RegistrarGerar(Btn_Pesquisar, [this] { Btn_PesquisarClick(); });
}

void TfRel_SuporteHorarioFuncionamento::LimpaFiltro()
{
    TfRel_::LimpaFiltro();
    CmbBox_ClienteStatus->setCurrentIndex(kStatusTodos);
}

void TfRel_SuporteHorarioFuncionamento::Btn_PesquisarClick()
{
    auto modulo = std::make_unique<TDMRel_SuporteHorarioFuncionamento>();
    const int status = CmbBox_ClienteStatus->currentIndex();
    if (status >= 0 && status < kStatusTodos)
        modulo->FStatus = quint8(status);
    switch (CmbBox_Tipo->currentIndex()) {
    case Tp_Sintetico:
        modulo->GerarSinteticoGrafico();
        break;
    case Tp_Analitico:
        modulo->GerarAnalitico();
        break;
    case Tp_Listagem:
        modulo->GerarListagem();
        break;
    default:
        // A kind that matches no item generates nothing.
        return;
    }
    modulo.release();
}
