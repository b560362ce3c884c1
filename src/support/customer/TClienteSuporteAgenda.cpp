#include "support/customer/TClienteSuporteAgenda.h"

#include "access/TPN_Mensagem.h"
#include "agenda/appointments/TOtr_Agenda.h"
#include "agenda/appointments/TOtr_AgendaScheduler.h"
#include "agenda/appointments/TfCustomEventEditor.h"
#include "core/TDadosGerais.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

constexpr int kEstadoFinalizado = 1;

bool ExisteVinculo(const QString &pTabela, const Variant &pAgenda)
{
    return !TBaseDadosPadrao::BD()
                ->GetLookup(pAgenda, u"FK_AGENDA"_s, pTabela, u"ID"_s, QString(), nullptr, false)
                .IsNullOrEmpty();
}

int Inteiro(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? 0 : pValor.AsInteger();
}

} // namespace

const QColor TClienteSuporteAgendaControle::kCorOutrosAgendamentos(255, 248, 220);

TClienteSuporteAgendaControle::TClienteSuporteAgendaControle(
    TOtr_Agenda &pAgenda, std::function<int()> pCliente)
    : FAgenda(pAgenda)
    , FCliente(std::move(pCliente))
{
}

int TClienteSuporteAgendaControle::FuncionarioDoUsuario()
{
    return Inteiro(TBaseDadosPadrao::BD()->GetLookup(Variant(TDadosGerais::getInstance().UsuarioAtual().ID),
        u"ID"_s, u"SYS_USUARIO"_s, u"FK_FUNCIONARIO"_s, QString(), nullptr, false));
}

int TClienteSuporteAgendaControle::EmpresaDoUsuario()
{
    return Inteiro(TDadosGerais::getInstance().UsuarioAtual().Empresa);
}

void TClienteSuporteAgendaControle::PesquisarDoUsuario()
{
    FAgenda.Pesquisar(EmpresaDoUsuario(), FuncionarioDoUsuario(), 0, false);
}

void TClienteSuporteAgendaControle::PesquisarDoCliente()
{
    FAgenda.Pesquisar(EmpresaDoUsuario(), FuncionarioDoUsuario(), FCliente(), false);
}

void TClienteSuporteAgendaControle::PrepararEdicao(TSchedulerEvento &pEvento) const
{
    // An occurrence changed on its own keeps its series' customer and employee.
    if (!pEvento.NovoSemSerie())
        return;
    const int funcionario = FuncionarioDoUsuario();
    const Variant responsavel = funcionario == 0 ? Variant::Null() : Variant(funcionario);
    pEvento.SetCustomizado(u"FK_CADASTRO"_s, Variant(FCliente()));
    pEvento.SetCustomizado(u"FK_FUNCIONARIO"_s, responsavel);
    pEvento.RecursoID = responsavel;
}

QStringList TClienteSuporteAgendaControle::ImpedimentosExclusao(const TSchedulerEvento &pEvento) const
{
    QStringList avisos;
    if (ExisteVinculo(u"OS"_s, pEvento.ID))
        avisos << u"Não é possível excluir um agendamento que possui vinculo com uma Ordem de Serviço!"_s;
    if (ExisteVinculo(u"CADASTRO_AGENDA_CONTA"_s, pEvento.ID))
        avisos << u"Não é possível excluir um agendamento que possui vinculo com uma conta"_s;
    if (pEvento.Estado == kEstadoFinalizado)
        avisos << u"Não é possível excluir um agendamento já realizado!"_s;
    return avisos;
}

bool TClienteSuporteAgendaControle::PodeExcluir(const TSchedulerEvento &pEvento) const
{
    if (!TPN_Mensagem::Confirmacao(u"Deseja excluir o evento?"_s))
        return false;
    const QStringList avisos = ImpedimentosExclusao(pEvento);
    for (const QString &aviso : avisos)
        TPN_Mensagem::Aviso(aviso);
    return avisos.isEmpty();
}

bool TClienteSuporteAgendaControle::Transparente(const TSchedulerEvento &pEvento) const
{
    return Inteiro(pEvento.Customizado(u"FK_CADASTRO"_s)) != FCliente();
}

void TClienteSuporteAgendaControle::Aparencia(
    const TSchedulerEvento &pEvento, TSchedulerAparencia &pAparencia) const
{
    pAparencia.Transparente = Transparente(pEvento);
    pAparencia.PincelEstado = QBrush(CorEstado(pEvento.Estado));
}

QColor TClienteSuporteAgendaControle::CorEstado(int pEstado)
{
    switch (pEstado) {
    case 0:
        return Qt::white;
    case 1:
        return QColor(95, 158, 160);
    case 2:
        return QColor(255, 99, 71);
    default:
        return Qt::black;
    }
}

// ---- the page ---------------------------------------------------------------------------------

TClienteSuporteAgenda::TClienteSuporteAgenda(
    TOtr_Agenda &pAgenda, std::function<int()> pCliente, QWidget *pParent)
    : TPNFrame(pParent)
    , FControle(pAgenda, std::move(pCliente))
{
    setObjectName(u"Pnl_Agenda"_s);
    cxSchd_Agenda = new TScheduler;
    cxSchd_Agenda->setObjectName(u"cxSchd_Agenda"_s);
    Montar(this,
        Coluna {
            Linha {
                Kit(Btn_AgendaHoje, u"Btn_AgendaHoje"_s).Texto(u"Hoje"_s),
                Kit(RzButton2, u"RzButton2"_s).Texto(u"Semana"_s),
                Kit(RzButton1, u"RzButton1"_s).Texto(u"Mês"_s),
                Kit(RzButton3, u"RzButton3"_s).Texto(u"Todos os Agendamentos"_s),
                Kit(RzButton4, u"RzButton4"_s).Texto(u"Novo Agendamento"_s),
                Estica(),
                u"Status:"_s,
                RotuloNaCor(
                    u"Lbl_Programado"_s, u"Programado"_s, TClienteSuporteAgendaControle::CorEstado(0)),
                RotuloNaCor(
                    u"Lbl_Finalizado"_s, u"Finalizado"_s, TClienteSuporteAgendaControle::CorEstado(1)),
                RotuloNaCor(u"Lbl_Cancelado"_s, u"Cancelado"_s, TClienteSuporteAgendaControle::CorEstado(2)),
                RotuloNaCor(u"Lbl_OutrosAgendamentos"_s, u"Outros Agendamentos"_s,
                    TClienteSuporteAgendaControle::kCorOutrosAgendamentos),
            },
            TItem(cxSchd_Agenda).Fator(1),
        });
    PrepararScheduler();
    TPN_Botao::LigarClique(Btn_AgendaHoje, this, [this] { Btn_AgendaHojeClick(); });
    TPN_Botao::LigarClique(RzButton2, this, [this] { RzButton2Click(); });
    TPN_Botao::LigarClique(RzButton1, this, [this] { RzButton1Click(); });
    TPN_Botao::LigarClique(RzButton3, this, [this] { RzButton3Click(); });
    TPN_Botao::LigarClique(RzButton4, this, [this] { RzButton4Click(); });
}

// Every dialog of the page is the house's appointment editor, whatever the process installed.
void TClienteSuporteAgenda::PrepararScheduler()
{
    TOtr_Agenda &agenda = FControle.Agenda();
    TOtr_AgendaScheduler::MapearArmazenamento(
        *cxSchd_Agenda->Armazenamento(), agenda.DataSource(), agenda.DtSrcTecn());
    cxSchd_Agenda->SetEditorForm([](QWidget *pDono) -> std::unique_ptr<TSchedulerEditorEvento> {
        return std::make_unique<TfCustomEventEditor>(pDono);
    });
    cxSchd_Agenda->OnAntesEditar = [this](TSchedulerEvento &pEvento) { FControle.PrepararEdicao(pEvento); };
    cxSchd_Agenda->OnAntesExcluir
        = [this](const TSchedulerEvento &pEvento) { return FControle.PodeExcluir(pEvento); };
    cxSchd_Agenda->OnDesenharEvento
        = [this](const TSchedulerEvento &pEvento, TSchedulerAparencia &pAparencia) {
              FControle.Aparencia(pEvento, pAparencia);
          };
    cxSchd_Agenda->setEnabled(false);
}

void TClienteSuporteAgenda::Entrar()
{
    FControle.PesquisarDoUsuario();
    cxSchd_Agenda->setEnabled(true);
    Btn_AgendaHoje->click();
}

void TClienteSuporteAgenda::MostrarDias(const QDate &pDe, const QDate &pAte)
{
    QList<QDate> dias;
    for (QDate dia = pDe; dia <= pAte; dia = dia.addDays(1))
        dias << dia;
    cxSchd_Agenda->SelecionarDias(dias);
}

void TClienteSuporteAgenda::Btn_AgendaHojeClick()
{
    FControle.PesquisarDoUsuario();
    const QDate hoje = QDate::currentDate();
    MostrarDias(hoje, hoje);
}

void TClienteSuporteAgenda::RzButton2Click()
{
    FControle.PesquisarDoUsuario();
    const QDate segunda = QDate::currentDate().addDays(1 - QDate::currentDate().dayOfWeek());
    MostrarDias(segunda, segunda.addDays(6));
}

void TClienteSuporteAgenda::RzButton1Click()
{
    FControle.PesquisarDoUsuario();
    const QDate hoje = QDate::currentDate();
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    MostrarDias(primeiro, primeiro.addMonths(1).addDays(-1));
}

void TClienteSuporteAgenda::RzButton3Click()
{
    FControle.PesquisarDoCliente();
    const QDate hoje = QDate::currentDate();
    cxSchd_Agenda->SetVisaoTipo(TSchedulerVisaoTipo::svAgenda);
    cxSchd_Agenda->SelecionarPeriodo(hoje.addMonths(-12), hoje.addMonths(12));
}

void TClienteSuporteAgenda::RzButton4Click()
{
    const QDateTime inicio(cxSchd_Agenda->DataAtual(), QTime(QTime::currentTime().hour(), 0));
    cxSchd_Agenda->NovoEvento(inicio, inicio.addSecs(30 * 60), Variant::Null(), false);
}
