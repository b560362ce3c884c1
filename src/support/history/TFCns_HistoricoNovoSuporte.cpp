#include "support/history/TFCns_HistoricoNovoSuporte.h"

#include "core/TPN_Geral.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "support/history/TCns_NovoSuporteHistorico.h"
#include "support/history/TDadosSuporte.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QShowEvent>
#include <QTabBar>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

namespace {

} // namespace

TFCns_HistoricoNovoSuporte::TFCns_HistoricoNovoSuporte(int pEmpresa, int pSuporte, QWidget *pParent)
    : TPNForm(pParent)
    , FEmpresa(pEmpresa)
    , FSuporte(pSuporte)
{
    setObjectName(u"FCns_HistoricoNovoSuporte"_s);
    SetCaption(u"Histórico de Atendimentos"_s);
    SetKeyPreview(true);
    SetPosition(TPosition::poMainFormCenter);
    FConsultaHistorico = TBasePesquisa::Create<TCns_NovoSuporteHistorico>(this);
    Dados = new TDadosSuporte(*this, { .Contato = true, .Contatado = false, .Finalizar = false });
    TPN_Layout::Montar(this,
        Coluna {
            Kit(PgCtrl_Consulta, u"PgCtrl_Consulta"_s)
                .Paginas({
                    Pagina(TabSht_Pesquisa, u"TabSht_Pesquisa"_s, u"Histórico"_s,
                        Coluna {
                            Linha { u"Consulta"_s, Kit(Ed_Search, u"Ed_Search"_s).Fator(1),
                                Kit(Btn_Localizar, u"Btn_Localizar"_s).Texto(u"Pesquisar Protocolo [F5]"_s) },
                            Kit(DBGrd_Historico, u"DBGrd_Historico"_s)
                                .Com(TPNGrid::SomenteLeitura)
                                .Fator(1),
                        }),
                    Pagina(TabSht_Dados, u"TabSht_Dados"_s, u"Dados"_s, Coluna { TItem(Dados).Fator(1) }),
                })
                .Fator(1),
        });
    resize(1000, 680);
    const QList<TPNGridColuna> colunas { { u"PROTOCOLO_CONSULTA"_s, u"Protocolo"_s },
        { u"ASSUNTO"_s, u"Assunto"_s }, { u"TAG_LIST"_s, u"TAG"_s }, { u"SOLUCAO"_s, u"Solução"_s },
        { u"LKP_TECNICO"_s, u"Técnico"_s }, { u"DATA_INICIAL_ATENDIMENTO"_s, u"Data/Hora Inicio"_s },
        { u"DATA_FINAL_ATENDIMENTO"_s, u"Data/Hora Final"_s }, { u"STATUS"_s, u"Status"_s } };
    QStringList campos;
    for (const TPNGridColuna &coluna : colunas)
        campos << coluna.FieldName;
    TPNGridDataLink::Ligar(DBGrd_Historico, FConsultaHistorico->DataSource(), campos)
        ->DefinirColunas(colunas);
    TPN_Botao::LigarClique(Btn_Localizar, this, [this] { PesquisarHistorico(false); });
    connect(DBGrd_Historico, &QAbstractItemView::doubleClicked, this, [this] {
        if (TemLinha())
            PgCtrl_Consulta->setCurrentWidget(TabSht_Dados);
    });
    connect(PgCtrl_Consulta, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_ConsultaChange(); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    TPN_Interface::SetupInterface(this);
    if (FSuporte == 0)
        return;
    // One ticket: its page alone.
    PgCtrl_Consulta->tabBar()->hide();
    PgCtrl_Consulta->setTabVisible(PgCtrl_Consulta->indexOf(TabSht_Pesquisa), false);
    PgCtrl_Consulta->setCurrentWidget(TabSht_Dados);
}

TFCns_HistoricoNovoSuporte::~TFCns_HistoricoNovoSuporte() = default;

bool TFCns_HistoricoNovoSuporte::TemLinha() const
{
    const TDataSet *linhas = FConsultaHistorico->DtSet();
    return linhas->Active() && !linhas->IsEmpty();
}

void TFCns_HistoricoNovoSuporte::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (!pEvento->spontaneous())
        ExecutarProtegido(this, [this] { FormShow(); });
}

void TFCns_HistoricoNovoSuporte::FormShow()
{
    if (FSuporte != 0)
        Dados->CarregarSuporte(FSuporte);
    else
        AbrirHistorico(QString(), QString());
    TPN_Interface::SetFocus(Ed_Search);
}

void TFCns_HistoricoNovoSuporte::AbrirHistorico(const QString &pProtocolo, const QString &pDinamico)
{
    FConsultaHistorico->EmpresaID = FEmpresa;
    FConsultaHistorico->SuporteTipo = TCns_NovoSuporte::kTodosOsTipos;
    FConsultaHistorico->Protocolo = pProtocolo;
    FConsultaHistorico->Dinamico = pDinamico;
    FConsultaHistorico->Abrir();
}

void TFCns_HistoricoNovoSuporte::PesquisarHistorico(bool pDinamico)
{
    if (pDinamico)
        return AbrirHistorico(QString(), Ed_Search->text());
    QString protocolo;
    if (TPN_Geral::InputQueryStayOnTop(u"Localizar"_s, u"Protocolo:"_s, protocolo)
        && !protocolo.trimmed().isEmpty())
        AbrirHistorico(protocolo, QString());
}

void TFCns_HistoricoNovoSuporte::PgCtrl_ConsultaChange()
{
    if (Dados->CarregarLinha(*FConsultaHistorico))
        Dados->AtualizaCorTipoAtendimento();
    if (PgCtrl_Consulta->currentWidget() == TabSht_Pesquisa)
        TPN_Interface::SetFocus(Ed_Search);
}

void TFCns_HistoricoNovoSuporte::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_F5 && PgCtrl_Consulta->currentWidget() == TabSht_Pesquisa) {
        Key = 0;
        ExecutarProtegido(this, [this] { PesquisarHistorico(false); });
        return;
    }
    if (Key == VK_RETURN) {
        Key = 0;
        if (focusWidget() == Ed_Search)
            ExecutarProtegido(this, [this] { PesquisarHistorico(true); });
        else if (TemLinha())
            PgCtrl_Consulta->setCurrentWidget(TabSht_Dados);
        return;
    }
    if (Key == VK_ESCAPE) {
        Key = 0;
        Close();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}

// ---- openers -----------------------------------------------------------------------------------

void TCns_HistoricoNovoSuporteShowModal::Execute()
{
    const int empresa = TPN_Consulta::Cliente(QString());
    if (empresa < 1)
        return;
    TFCns_HistoricoNovoSuporte(empresa, 0).ShowModal();
}

void TCns_HistoricoNovoSuporteShowModal::ExecuteByID(int pSuporteID)
{
    if (pSuporteID >= 1)
        TFCns_HistoricoNovoSuporte(0, pSuporteID).ShowModal();
}
