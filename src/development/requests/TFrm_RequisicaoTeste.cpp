#include "development/requests/TFrm_RequisicaoTeste.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "development/requests/TCns_RequisicaoTeste.h"
#include "development/tasks/TListaPaineis.h"

#include <QFormLayout>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kErroHistorico = u"Erro na criação do histórico de testes!"_s;
// The analysis state of a tester whose test found an error.
constexpr int kErroNoTeste = 2;

// Every tester of the request with his name and his newest analysis row's test state, in one
// statement, so the tabs never mix a name read now with a state read minutes ago.
const QString kTestadores = uR"(select rt.FK_USUARIO, max(Usu.NOME) NOME,
  (select first 1 A.STATUS_TESTE from REQUISICAO_TESTE_ANALISE A
    where A.FK_REQUISICAO = rt.FK_REQUISICAO and A.FK_USUARIO_TESTE = rt.FK_USUARIO order by A.ID desc) STATUS_TESTE
from REQUISICAO_TESTE rt
left join SYS_USUARIO Usu on Usu.ID = rt.FK_USUARIO
where rt.FK_REQUISICAO = :REQUISICAO
group by rt.FK_REQUISICAO, rt.FK_USUARIO
order by rt.FK_USUARIO)"_s;

} // namespace

TFrm_RequisicaoTeste::TFrm_RequisicaoTeste(QWidget *pParent)
    : TPNFrame(pParent)
{
    setObjectName(u"Frm_RequisicaoTeste"_s);
    FConsultaTeste = TBasePesquisa::Create<TCns_RequisicaoTeste>(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PgCtrl_Informacoes = new TPNPageControl(this);
    PgCtrl_Informacoes->setObjectName(u"PgCtrl_Informacoes"_s);
    auto *primeira = new TPNTabSheet(PgCtrl_Informacoes);
    primeira->setObjectName(u"TbSht_Tester_1"_s);
    PgCtrl_Informacoes->addTab(primeira, u"Testes"_s);
    PgCtrl_Informacoes->tabBar()->setTabData(0, 0);
    PgCtrl_Informacoes->setFixedHeight(PgCtrl_Informacoes->tabBar()->sizeHint().height() + 2);
    layout->addWidget(PgCtrl_Informacoes);
    // One list under the tabs: its content follows the active tab.
    CtrlGd_Tester_1 = new TPNScrollBox(this);
    CtrlGd_Tester_1->setObjectName(u"CtrlGd_Tester_1"_s);
    CtrlGd_Tester_1->setWidgetResizable(true);
    layout->addWidget(CtrlGd_Tester_1, 1);
    connect(PgCtrl_Informacoes, &QTabWidget::currentChanged, this, [this] {
        if (!FCarregando)
            PgCtrl_InformacoesChange();
    });
    MostrarExecucoes();
}

int TFrm_RequisicaoTeste::Testador(int pIndice) const
{
    return PgCtrl_Informacoes->tabBar()->tabData(pIndice).toInt();
}

void TFrm_RequisicaoTeste::Carregar(int pRequisicao)
{
    FRequisicao = pRequisicao;
    QScopedValueRollback carregando(FCarregando, true);
    PgCtrl_Informacoes->setCurrentIndex(0);
    while (PgCtrl_Informacoes->count() > 1) {
        QWidget *aba = PgCtrl_Informacoes->widget(PgCtrl_Informacoes->count() - 1);
        PgCtrl_Informacoes->removeTab(PgCtrl_Informacoes->count() - 1);
        delete aba;
    }
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    try {
        struct TTestador {
            int Id;
            QString Titulo;
        };
        QList<TTestador> testadores;
        EmTransacao(*transacao, [&] {
            std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
            consulta->SQL().SetText(kTestadores);
            consulta->ParamByName(u"REQUISICAO"_s).SetAsInteger(pRequisicao);
            consulta->Open();
            for (; !consulta->Eof(); consulta->Next()) {
                const TField &status = consulta->FieldByName(u"STATUS_TESTE"_s);
                QString titulo = consulta->FieldByName(u"NOME"_s).AsString();
                if (!status.IsNull() && status.AsInteger() == kErroNoTeste)
                    titulo += u" (ERRO)"_s;
                testadores.append({ consulta->FieldByName(u"FK_USUARIO"_s).AsInteger(), titulo });
            }
            consulta->Close();
        });
        if (testadores.isEmpty()) {
            PgCtrl_Informacoes->setTabText(0, QString());
            PgCtrl_Informacoes->tabBar()->setTabData(0, 0);
        }
        for (int i = 0; i < testadores.size(); ++i) {
            if (i > 0) {
                auto *aba = new TPNTabSheet(PgCtrl_Informacoes);
                aba->setObjectName(u"TbSht_Tester_"_s + QString::number(i + 1));
                PgCtrl_Informacoes->addTab(aba, QString());
            }
            PgCtrl_Informacoes->setTabText(i, testadores[i].Titulo);
            PgCtrl_Informacoes->tabBar()->setTabData(i, testadores[i].Id);
        }
        PgCtrl_Informacoes->setCurrentIndex(0);
        PgCtrl_InformacoesChange();
    } catch (const std::exception &) {
        throw TExceptionErroInterno(kErroHistorico);
    }
}

void TFrm_RequisicaoTeste::PgCtrl_InformacoesChange()
{
    FConsultaTeste->Fechar(true);
    // Without a request every run of the house would match.
    if (FRequisicao != 0) {
        FConsultaTeste->RequisicaoID = FRequisicao;
        FConsultaTeste->UsuarioID = Testador(PgCtrl_Informacoes->currentIndex());
        FConsultaTeste->NaoIniciado = FFiltroNaoIniciado;
        FConsultaTeste->Abrir();
    }
    MostrarExecucoes();
}

void TFrm_RequisicaoTeste::MostrarExecucoes()
{
    MostrarLinhas(*CtrlGd_Tester_1, *FConsultaTeste->DtSet(), u"Pn_Teste"_s,
        [](TPNPanel &pPainel, QFormLayout &pCampos, const TDataSet &pLinha) {
            pCampos.addRow(u"Inicio Teste"_s, RotuloDoCampo(pPainel, pLinha, u"DATA_INICIO"_s));
            pCampos.addRow(u"Fim Teste"_s, RotuloDoCampo(pPainel, pLinha, u"DATA_FIM"_s));
            pCampos.addRow(u"Status"_s, RotuloDoCampo(pPainel, pLinha, u"STATUS"_s));
            pCampos.addRow(u"Tipo de Erro"_s, RotuloDoCampo(pPainel, pLinha, u"ERRO_TIPO"_s));
            auto *observacao = new TPNMemo(&pPainel);
            observacao->setObjectName(u"DBMemo_Observacao"_s);
            observacao->setReadOnly(true);
            observacao->setPlainText(pLinha.FieldByName(u"OBSERVACAO"_s).AsString());
            observacao->setFixedHeight(60);
            pCampos.addRow(observacao);
        });
}
