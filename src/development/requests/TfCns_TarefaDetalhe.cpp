#include "development/requests/TfCns_TarefaDetalhe.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TCns_EtapasAcompanhamento.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TCns_TarefaGeral.h"
#include "development/requests/TFrm_RequisicaoTeste.h"
#include "development/tasks/TCns_TarefaDetalhes.h"
#include "development/tasks/TFrm_TarefaLog.h"
#include "development/tasks/TListaPaineis.h"
#include "support/calls/TTelaChamadoTecnico.h"
#include "support/desk/TAnexosSuporte.h"
#include "support/desk/TDetalheTarefaSuporte.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"

#include <QFormLayout>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCns_TarefaDetalhe> fCns_TarefaDetalhe;

namespace {

constexpr int kDeslocamento = 50;

// The edits of the request and of the final item carry their query in the name, since the
// task shows columns of the same names.
QString Prefixo(const TAbsDtSrc *pFonte)
{
    const QObject *dono = pFonte ? pFonte->parent() : nullptr;
    if (qobject_cast<const TCns_Requisicao *>(dono))
        return u"DBEdReq_"_s;
    if (qobject_cast<const TCns_TarefaItemFinal *>(dono))
        return u"DBEdFin_"_s;
    return u"DBEd_"_s;
}

TPNEdit *Campo(TAbsDtSrc *pFonte, const QString &pCampo, int pLargura = 0)
{
    auto *edit = new TPNEdit;
    ComoFilho(*edit);
    edit->setObjectName(Prefixo(pFonte) + pCampo);
    edit->setReadOnly(true);
    if (pLargura > 0)
        edit->setFixedWidth(pLargura);
    TPNFieldDataLink::Ligar(edit, pFonte, pCampo);
    return edit;
}

// A code beside its name.
TItem Par(TAbsDtSrc *pFonte, const QString &pCodigo, const QString &pNome)
{
    return Linha { Campo(pFonte, pCodigo, 70), TItem(Campo(pFonte, pNome)).Fator(1) };
}

TPNMemo *Memo(TAbsDtSrc *pFonte, const QString &pCampo)
{
    auto *memo = new TPNMemo;
    ComoFilho(*memo);
    memo->setObjectName(u"DBMemo_"_s + pCampo);
    memo->setReadOnly(true);
    TPNFieldDataLink::Ligar(memo, pFonte, pCampo);
    return memo;
}

// Who asked for the task, for whom, in which version and system, and where it stands: the same
// on "Geral" and "Tarefa", which differ in the system shown.
std::vector<TCampo> DadosDaTarefa(TAbsDtSrc *pTarefa, const QString &pCodigoSistema, const QString &pSistema)
{
    return { { u"Usuario"_s, Par(pTarefa, u"FK_USUARIO"_s, u"UsuarioSolicitador"_s) },
        { u"Cliente"_s, Par(pTarefa, u"FK_CADASTRO"_s, u"Cliente"_s) },
        { u"Versão"_s, Par(pTarefa, u"FK_VERSAO"_s, u"Versao"_s) },
        { u"Sistema"_s, Par(pTarefa, pCodigoSistema, pSistema) },
        { u"Status"_s, Campo(pTarefa, u"Status"_s) }, { u"Tipo"_s, Campo(pTarefa, u"Tipo"_s) } };
}

std::vector<TCampo> Juntar(std::vector<TCampo> pPrimeiros, const std::vector<TCampo> &pDepois)
{
    pPrimeiros.insert(pPrimeiros.end(), pDepois.begin(), pDepois.end());
    return pPrimeiros;
}

bool Vazio(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsInteger() == 0;
}

} // namespace

TfCns_TarefaDetalhe::TfCns_TarefaDetalhe(QWidget *pOwner)
    : TPNForm(pOwner)
{
    setObjectName(u"fCns_TarefaDetalhe"_s);
    SetCaption(u"Detalhe da Tarefa"_s);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetBorderIcons(biSystemMenu);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    fCns_TarefaDetalhe = this;

    FConsulta = TBasePesquisa::Create<TCns_TarefaGeral>(this);
    FConsultaItem = TBasePesquisa::Create<TCns_TarefaItem>(this);
    FConsultaFin = TBasePesquisa::Create<TCns_TarefaItemFinal>(this);
    FConsultaLog = TBasePesquisa::Create<TCns_TarefaStatus>(this);
    FConsultaReq = TBasePesquisa::Create<TCns_Requisicao>(this);
    FConsultaVLog = TBasePesquisa::Create<TCns_VersaoLog>(this);
    FTarefaAnexo = TBasePesquisa::Create<TCns_TarefaAnexo>(this);
    FConsultaTarefaReferenciada = TBasePesquisa::Create<TCns_TarefaReferenciada>(this);

    TAbsDtSrc *tarefa = FConsulta->DataSource();
    TAbsDtSrc *requisicao = FConsultaReq->DataSource();
    TAbsDtSrc *final = FConsultaFin->DataSource();
    Frm_RequisicaoTeste = new TFrm_RequisicaoTeste;
    ComoFilho(*Frm_RequisicaoTeste);
    Montar(this,
        Coluna {
            Kit(PgCtrl_Principal, u"PgCtrl_Principal"_s)
                .Com([](TPNPageControl &pPaginas) {
                    pPaginas.setStyleSheet(u"QTabBar::tab { width: 200px; }"_s);
                })
                .Paginas({
                    Pagina(TabSht_Geral, u"TabSht_Geral"_s, u"Geral"_s,
                        Coluna {
                            Formulario(Juntar(
                                DadosDaTarefa(tarefa, u"FK_SISTEMA_GERAL"_s, u"Sistema_Geral"_s),
                                { { u"Status Versão"_s, Campo(tarefa, u"StatusVersao"_s) },
                                    { u"Equipe"_s, Campo(tarefa, u"LKP_EQUIPE"_s) },
                                    { u"Programador"_s,
                                        Par(requisicao, u"FK_PROGRAMADOR"_s, u"LKP_PROGRAMADOR"_s) },
                                    { u"Data Inicio Desenvolvimento"_s, Campo(requisicao, u"DATA_INICIO"_s) },
                                    { u"Data Fim Desenvolvimento"_s, Campo(requisicao, u"DATA_FIM"_s) },
                                    { u"Analista"_s, Par(final, u"ANALISTA_ID"_s, u"ANALISTA"_s) } })),
                            Kit(PgCtrl_GeralDetalhe, u"PgCtrl_GeralDetalhe"_s)
                                .Paginas({
                                    Pagina(TabSht_GeralSolicitacaoFinal, u"TabSht_GeralSolicitacaoFinal"_s,
                                        u"Solicitação Final"_s,
                                        Coluna {
                                            Formulario {
                                                { u"Solicitado por"_s,
                                                    Linha { Campo(final, u"SOLICITADOR"_s),
                                                        Campo(final, u"DATA_SOLICITACAO"_s) } },
                                                { u"Analisado por"_s,
                                                    Linha { Campo(final, u"ANALISTA"_s),
                                                        Campo(final, u"DATA_ANALISE"_s) } },
                                                { u"Status"_s, Campo(final, u"STATUS"_s) },
                                                { u"Data Previsao Entrega"_s,
                                                    Campo(final, u"DATA_ENTREGA"_s) },
                                            },
                                            TItem(Memo(final, u"SOLICITACAO_ANALISE"_s)).Fator(1),
                                        }),
                                    Pagina(TabSht_GeralAnexos, u"TabSht_GeralAnexos"_s, u"Anexos"_s,
                                        Coluna {
                                            Linha {
                                                Kit(Btn_AnexoAbrir, u"Btn_AnexoAbrir"_s)
                                                    .Texto(u"Abrir Anexo"_s),
                                                Kit(Btn_AnexoDownload, u"Btn_AnexoDownload"_s)
                                                    .Texto(u"Download Anexo"_s),
                                                Estica(),
                                            },
                                            Kit(DBGrd_Anexos, u"DBGrd_Anexos"_s)
                                                .Com(TPNGrid::SomenteLeitura)
                                                .Fator(1),
                                        }),
                                })
                                .Fator(1),
                        }),
                    Pagina(TabSht_Tarefa, u"TabSht_Tarefa"_s, u"Tarefa"_s,
                        Coluna {
                            Formulario(Juntar(Juntar({ { u"ID"_s, Campo(tarefa, u"ID"_s, 70) } },
                                                  DadosDaTarefa(tarefa, u"FK_SISTEMA"_s, u"Sistema"_s)),
                                { { u"Assunto"_s, Campo(tarefa, u"TarefaAssunto"_s) },
                                    { u"Dt Entrega"_s, Campo(tarefa, u"DATA_ENTREGA"_s) },
                                    { u"Contato"_s, Campo(tarefa, u"CONTATO_CLIENTE"_s) },
                                    { u"Contato (E-Mail)"_s, Campo(tarefa, u"CONTATO_EMAIL"_s) },
                                    { u"Repassado para"_s, Campo(tarefa, u"DESENVOLVEDOR_REPASSADO"_s) } })),
                            u"Histórico"_s,
                            Kit(CtrlGrd_Solicitacao, u"CtrlGrd_Solicitacao"_s)
                                .Com([](TPNScrollBox &pLista) { pLista.setWidgetResizable(true); })
                                .Fator(1),
                        }),
                    Pagina(TabSht_Requisicao, u"TabSht_Requisicao"_s, u"Requisição"_s,
                        Coluna {
                            Formulario {
                                { u"ID"_s, Campo(requisicao, u"ID"_s, 70) },
                                { u"Programador"_s,
                                    Par(requisicao, u"FK_PROGRAMADOR"_s, u"LKP_PROGRAMADOR"_s) },
                                { u"Empresa"_s, Par(requisicao, u"FK_CADASTRO"_s, u"LKP_CADASTRO"_s) },
                                { u"Versão"_s, Par(requisicao, u"FK_VERSAO"_s, u"LKP_DESCRICAO_VERSAO"_s) },
                                { u"Sistema"_s,
                                    Par(requisicao, u"FK_SISTEMA"_s, u"LKP_DESCRICAO_SISTEMA"_s) },
                                { u"Data Inicio"_s, Campo(requisicao, u"DATA_INICIO"_s) },
                                { u"Data Fim"_s, Campo(requisicao, u"DATA_FIM"_s) },
                                { u"Tipo"_s, Campo(requisicao, u"TIPO"_s) },
                                { u"Status"_s, Campo(requisicao, u"STATUS"_s) },
                                { u"Enviado Por"_s, Campo(requisicao, u"ENVIADO_POR"_s) },
                                { u"Solução"_s, Memo(requisicao, u"OBS"_s) },
                            },
                            TItem(Frm_RequisicaoTeste).Fator(1),
                        }),
                    Pagina(TabSht_Log, u"TabSht_Log"_s, u"Histórico"_s,
                        Linha {
                            Coluna { u"Histórico Tarefa"_s,
                                Kit(DBGrd_LogTarefa, u"DBGrd_LogTarefa"_s)
                                    .Com(TPNGrid::SomenteLeitura)
                                    .Fator(1) },
                            Coluna { u"Histórico Versão"_s,
                                Kit(DBGrd_LogVersao, u"DBGrd_LogVersao"_s)
                                    .Com(TPNGrid::SomenteLeitura)
                                    .Fator(1) },
                        }),
                    Pagina(TbSht_TarefaReferenciada, u"TbSht_TarefaReferenciada"_s, u"Tarefa Referenciada"_s,
                        Coluna { Kit(DBgrd_TarefaReferenciada, u"DBgrd_TarefaReferenciada"_s)
                                     .Com(TPNGrid::SomenteLeitura)
                                     .Fator(1) }),
                })
                .Fator(1),
        });
    resize(900, 620);

    TPNGridDataLink::Ligar(DBGrd_Anexos, FTarefaAnexo->DataSource(),
        { u"DESCRICAO"_s, u"LKP_USUARIO"_s, u"DATE_TIME"_s, u"MOMENTO_ORIGEM"_s })
        ->DefinirColunas({ { u"DESCRICAO"_s, u"Anexo"_s, 250 }, { u"LKP_USUARIO"_s, u"Usuário"_s, 200 },
            { u"DATE_TIME"_s, u"DataHora"_s, 150 }, { u"MOMENTO_ORIGEM"_s, u"Origem"_s, 120 } });
    TPNGridDataLink::Ligar(DBGrd_LogTarefa, FConsultaLog->DataSource(), { u"STATUS"_s, u"DATA_HORA"_s })
        ->DefinirColunas({ { u"STATUS"_s, u"Status"_s, 200 }, { u"DATA_HORA"_s, u"Data Início"_s, 150 } });
    TPNGridDataLink::Ligar(
        DBGrd_LogVersao, FConsultaVLog->DataSource(), { u"VERSAO_DESC"_s, u"DATA_HORA"_s, u"STATUS"_s })
        ->DefinirColunas({ { u"VERSAO_DESC"_s, u"Versão"_s, 100 }, { u"DATA_HORA"_s, u"Data"_s, 150 },
            { u"STATUS"_s, u"Status"_s, 150 } });
    TPNGridDataLink::Ligar(DBgrd_TarefaReferenciada, FConsultaTarefaReferenciada->DataSource(),
        { u"FK_TAREFA_REFERENCIADA"_s, u"LKP_TAREFA_REFERENCIADA"_s, u"DESCRICAO"_s, u"TIPO"_s })
        ->DefinirColunas({ { u"FK_TAREFA_REFERENCIADA"_s, u"ID Tarefa Referenciada"_s, 140 },
            { u"LKP_TAREFA_REFERENCIADA"_s, u"Assunto Tarefa Referenciada"_s, 300 },
            { u"DESCRICAO"_s, u"Descrição"_s, 250 }, { u"TIPO"_s, u"Tipo"_s, 100 } });

    TPN_Botao::LigarClique(Btn_AnexoAbrir, this, [this] { Btn_AnexoAbrirClick(); });
    TPN_Botao::LigarClique(Btn_AnexoDownload, this, [this] { Btn_AnexoDownloadClick(); });
    connect(DBGrd_Anexos, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { Btn_AnexoAbrirClick(); }); });
    connect(DBgrd_TarefaReferenciada, &QAbstractItemView::doubleClicked, this,
        [this] { ExecutarProtegido(this, [this] { DBgrd_TarefaReferenciadaDblClick(); }); });
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { Close(); });
}

TfCns_TarefaDetalhe::~TfCns_TarefaDetalhe()
{
    if (fCns_TarefaDetalhe == this)
        fCns_TarefaDetalhe = nullptr;
}

void TfCns_TarefaDetalhe::ShowDetalhe(int pTarefa)
{
    FConsulta->FID = pTarefa;
    FConsulta->Abrir();
    FConsultaItem->Tarefa = pTarefa;
    FConsultaItem->Abrir();
    FConsultaFin->Tarefa = pTarefa;
    FConsultaFin->Abrir();
    FConsultaLog->Tarefa = pTarefa;
    FConsultaLog->Abrir();
    FTarefaAnexo->TarefaID = pTarefa;
    FTarefaAnexo->Abrir();
    FConsultaTarefaReferenciada->TarefaID = pTarefa;
    FConsultaTarefaReferenciada->Abrir();
    TDataSet &linha = *FConsulta->DtSet();
    if (!linha.IsEmpty()) {
        if (const TField &requisicao = linha.FieldByName(u"FK_REQUISICAO"_s); !Vazio(requisicao)) {
            FConsultaReq->ID = requisicao.AsInteger();
            FConsultaReq->Abrir();
            Frm_RequisicaoTeste->Carregar(requisicao.AsInteger());
        }
        if (const TField &versao = linha.FieldByName(u"FK_VERSAO"_s); !Vazio(versao)) {
            FConsultaVLog->FVersao = versao.AsInteger();
            FConsultaVLog->Abrir();
        }
    }
    MostrarItens();
    AtualizaCaption();
}

// One panel per solicitation item, as the history shows them.
void TfCns_TarefaDetalhe::MostrarItens()
{
    MostrarLinhas(*CtrlGrd_Solicitacao, *FConsultaItem->DtSet(), u"Pn_Item"_s,
        [](TPNPanel &pPainel, QFormLayout &pCampos, const TDataSet &pLinha) {
            pCampos.addRow(u"Solicitado por"_s, RotuloDoCampo(pPainel, pLinha, u"SOLICITADOR"_s));
            pCampos.addRow(QString(), RotuloDoCampo(pPainel, pLinha, u"DATA_SOLICITACAO"_s));
            pCampos.addRow(u"Analisado por"_s, RotuloDoCampo(pPainel, pLinha, u"ANALISTA"_s));
            pCampos.addRow(QString(), RotuloDoCampo(pPainel, pLinha, u"DATA_ANALISE"_s));
            pCampos.addRow(u"Status"_s, RotuloDoCampo(pPainel, pLinha, u"STATUS"_s));
            auto *memo = new TPNMemo(&pPainel);
            memo->setReadOnly(true);
            memo->setPlainText(pLinha.FieldByName(u"SOLICITACAO_ANALISE"_s).AsString());
            memo->setFixedHeight(80);
            pCampos.addRow(memo);
        });
}

void TfCns_TarefaDetalhe::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (pEvento->spontaneous())
        return;
    const TDataSet &itens = *FConsultaItem->DtSet();
    const bool semItem = !itens.Active() || itens.IsEmpty() || Vazio(itens.FieldByName(u"ID"_s));
    if (semItem)
        PgCtrl_Principal->setCurrentWidget(TabSht_Requisicao);
    else {
        PgCtrl_Principal->setCurrentWidget(TabSht_Geral);
        PgCtrl_GeralDetalhe->setCurrentWidget(TabSht_GeralSolicitacaoFinal);
    }
    TPN_Interface::SetupInterface(this);
    AtualizaCaption();
}

void TfCns_TarefaDetalhe::AtualizaCaption()
{
    const TDataSet &anexos = *FTarefaAnexo->DtSet();
    const int quantidade = anexos.Active() ? anexos.RecordCount() : 0;
    PgCtrl_GeralDetalhe->setTabText(
        PgCtrl_GeralDetalhe->indexOf(TabSht_GeralAnexos), u"Anexos("_s + QString::number(quantidade) + u')');
}

void TfCns_TarefaDetalhe::Btn_AnexoAbrirClick()
{
    TAnexosSuporte::Abrir(*FTarefaAnexo->DtSet(), u"Não há anexo!"_s, this);
}

void TfCns_TarefaDetalhe::Btn_AnexoDownloadClick()
{
    TAnexosSuporte::Download(*FTarefaAnexo->DtSet(), u"Não há anexos!"_s);
}

void TfCns_TarefaDetalhe::DBgrd_TarefaReferenciadaDblClick()
{
    const TDataSet &linhas = *FConsultaTarefaReferenciada->DtSet();
    if (!linhas.Active() || linhas.IsEmpty())
        return;
    const TField &referenciada = linhas.FieldByName(u"FK_TAREFA_REFERENCIADA"_s);
    if (!Vazio(referenciada))
        Abrir(this, referenciada.AsInteger(), true);
}

void TfCns_TarefaDetalhe::Abrir(QWidget *pDono, int pTarefa, bool pDeslocar)
{
    auto *detalhe = new TfCns_TarefaDetalhe(pDono);
    const auto liberar = qScopeGuard([detalhe] { delete detalhe; });
    detalhe->SetFormStyle(TFormStyle::fsNormal);
    detalhe->ShowDetalhe(pTarefa);
    if (pDeslocar && pDono) {
        detalhe->SetPosition(TPosition::poDesigned);
        const QPoint canto = pDono->window()->pos();
        detalhe->move(canto.x() + kDeslocamento, canto.y() + kDeslocamento);
    }
    detalhe->ShowModal();
}

void TfCns_TarefaDetalhe::Instalar()
{
    TDetalheTarefaSuporte::Instalar([](QWidget *pDono, int pTarefa) { Abrir(pDono, pTarefa); });
    TPaginaTarefaChamado::Instalar([](QWidget &pPagina) -> TPaginaTarefaChamado::TCarregar {
        QLayout *layout = pPagina.layout() ? pPagina.layout() : new QVBoxLayout(&pPagina);
        auto *linhaDoTempo = new TFrm_TarefaLog(&pPagina);
        linhaDoTempo->setFixedHeight(110);
        auto *consulta = TBasePesquisa::Create<TCns_TarefaGeral>(linhaDoTempo);
        auto *dados = new QWidget(&pPagina);
        dados->setObjectName(u"Pn_TarefaDados"_s);
        auto *campos = new QFormLayout(dados);
        const std::pair<const char16_t *, const char16_t *> colunas[]
            = { { u"ID", u"ID" }, { u"Assunto", u"TarefaAssunto" }, { u"Status", u"Status" },
                  { u"Tipo", u"Tipo" }, { u"Versão", u"Versao" }, { u"Sistema", u"Sistema_Geral" },
                  { u"Equipe", u"LKP_EQUIPE" }, { u"Repassado para", u"DESENVOLVEDOR_REPASSADO" } };
        for (const auto &[rotulo, campo] : colunas) {
            TPNEdit *edit = Campo(consulta->DataSource(), QString::fromUtf16(campo));
            edit->setParent(dados);
            campos->addRow(QString::fromUtf16(rotulo), edit);
        }
        layout->addWidget(linhaDoTempo);
        layout->addWidget(dados);
        layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        return [linhaDoTempo, consulta](int pTarefa) {
            linhaDoTempo->LoadFrame(pTarefa);
            consulta->Fechar(true);
            if (pTarefa != 0) {
                consulta->FID = pTarefa;
                consulta->Abrir();
            }
        };
    });
}
