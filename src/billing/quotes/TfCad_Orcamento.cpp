#include "billing/quotes/TfCad_Orcamento.h"

#include "access/TPN_Mensagem.h"
#include "access/TPermissaoPadrao.h"
#include "billing/quotes/TCad_Orcamento.h"
#include "billing/quotes/TCns_Orcamento.h"
#include "billing/quotes/TDMRel_Orcamento.h"
#include "billing/quotes/TfCad_OrcamentoParcial.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TColorTypes.h"
#include "core/TExceptions.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_Anexo.h"
#include "data/TPN_Imagem.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCns_Tarefa.h"
#include "development/tasks/TfCad_Tarefa.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "support/desk/TAnexosSuporte.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNMainForm.h"
#include "widgets/TPNTeclado.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QStyleOptionViewItem>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_Orcamento> fCad_Orcamento;

namespace {

const QString kMascaraData = u"!99/99/9999;1;_"_s;

struct TCorStatus {
    QString Status;
    QString Legenda;
    QColor Cor;
};

// The list's rows by the text of their status, in the legend's order.
const QList<TCorStatus> &CoresStatus()
{
    static const QList<TCorStatus> cores {
        { u"Digitação"_s, u"Digitação"_s, QColor(Qt::white) },
        { u"Aprovado"_s, u"Aprovado"_s, ColorToQColor(clMoneyGreen) },
        { u"Parcialmente Aprovado"_s, u"Aprovado Parcial"_s, ColorToQColor(12189695) },
        { u"Reprovado"_s, u"Reprovado"_s, ColorToQColor(9803263) },
        { u"Abandonado"_s, u"Abandonado"_s, ColorToQColor(clSilver) },
    };
    return cores;
}

TItem CodigoENome(TPNButtonEdit *&pCodigo, const QString &pNome, const QString &pRotulo)
{
    return Linha { Kit(pCodigo, pNome).Com(TfCadastroPadrao::SoDigitos), Kit<TPNLabel>(pRotulo).Fator(1) };
}

bool Preenchido(const QLineEdit *pEdit)
{
    return !pEdit->text().trimmed().isEmpty();
}

bool DataPreenchida(const QLineEdit *pEdit)
{
    return !QString(pEdit->text()).remove(u' ').remove(u'/').remove(u'_').isEmpty();
}

int Codigo(const QLineEdit *pEdit)
{
    return pEdit->text().trimmed().toInt();
}

bool TemLinha(const TDataSet *pDtSet)
{
    return pDtSet && pDtSet->Active() && !pDtSet->IsEmpty();
}

// The fields a copy leaves as the new quote has them: its own key, issue date, user, status and
// approval, no account, and what the database shows of those (the source's user name and
// account document and payment).
bool FicaNaCopia(const QString &pCampo)
{
    static const QStringList proprios { u"REGST"_s, u"ID"_s, u"DATA_EMISSAO"_s, u"FK_CONTA"_s, u"FK_USUARIO"_s,
        u"STATUS"_s, u"DATA_APROVACAO"_s, u"LKP_USUARIO"_s, u"LKP_CONTA_DOC"_s, u"LKP_DATA_PAGAMENTO"_s };
    return proprios.contains(pCampo.toUpper());
}

} // namespace

TfCad_Orcamento::TfCad_Orcamento(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Orcamento"_s);
    SetCaption(u"Orçamento de Requisições"_s);
    FCadastro = TBaseSistema::Create<TCad_Orcamento>(this);
    FCad_Anexo = TBaseSistema::Create<TCad_OrcamentoAnexo>(FCadastro);
    FConsulta = TBasePesquisaCursor::Create<TCns_Orcamento>(this);
    FConsulta_Tarefa = TBasePesquisa::Create<TCns_Tarefa>(this);
    CriarCadastro({
        .Registro = FCadastro,
        .Consulta = TConsultaCadastro::De(FConsulta),
        .Colunas = { { u"ID"_s, u"Código"_s }, { u"LKP_USUARIO"_s, u"Usuário"_s }, { u"LKP_CLIENTE"_s, u"Cliente"_s },
            { u"LKP_PROJETO"_s, u"Projeto"_s }, { u"ASSUNTO"_s, u"Assunto"_s }, { u"STATUS"_s, u"Status"_s },
            { u"LKP_STATUS_CONTA"_s, u"Status (Conta)"_s }, { u"LKP_STATUS_TAREFA"_s, u"Status (Tarefa)"_s },
            { u"LKP_DATA_TAREFA"_s, u"Data Tarefa"_s }, { u"LKP_DATA_ENTREGA"_s, u"Data Entrega"_s },
            { u"DATA_EMISSAO"_s, u"Data Emissão"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBBtnEd_Cliente,
        .NomeExcluir = u"o Registro"_s,
        .NomeCancelar = {},
        .PerguntaExcluir = u"Deseja realmente excluir o registro selecionado?"_s,
        .PerguntaCancelar = u"Deseja cancelar a inclusão/alteração desse registro?"_s,
        .AvisoExcluirSemRegistro = u"Selecione um registro para excluir!"_s,
        .AvisoEditarSemRegistro = u"Não há registros para editar!"_s,
        .BotoesExtras = { Kit(Btn_Finalizar, u"Btn_Finalizar"_s).Texto(u"Finalizar"_s),
            Kit(Btn_Imprimir, u"Btn_Imprimir"_s).Texto(u"Imprimir"_s),
            Kit(Btn_GerarTarefa, u"Btn_GerarTarefa"_s).Texto(u"Gerar Tarefa"_s),
            Kit(Btn_Copiar, u"Btn_Copiar"_s).Texto(u"Copiar"_s) },
        .PaginasExtras = { Pagina(TbSht_OutrasInfo, u"TbSht_OutrasInfo"_s, u"Outras Info"_s, OutrasInfo()) },
        .BarraEmbaixo = true,
    });
    LigarCampos();
    LigarAcoes();
    QList<TGradeLista::TCor> legenda;
    for (const TCorStatus &cor : CoresStatus())
        legenda.push_back({ cor.Cor, cor.Legenda });
    TGradeLista::LegendaAbaixo(*this, TbSht_Consulta, TGradeLista::Legenda(legenda));
    CmbBox_Status->setCurrentIndex(kTodosAtivos);
    BtnEd_Empresa->setEnabled(GSysCfg().Geral.MultiEmpresa);
    EmpresaPadrao();
    ModoEdicao(false);
    fCad_Orcamento = this;
}

TfCad_Orcamento::~TfCad_Orcamento()
{
    PgCtrl_Cadastro->disconnect(this);
}

// ---- building ---------------------------------------------------------------------------------

TItem TfCad_Orcamento::Filtros()
{
    const auto data = [](TPNMaskEdit &pEdit) { pEdit.AplicarMascara(kMascaraData); };
    QStringList status = TTextosOrcamento::Status();
    status << u"TODOS - Ativos"_s << u"TODOS"_s;
    return Grade {
        { u"Código"_s, Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos), u"Empresa"_s,
            CodigoENome(BtnEd_Empresa, u"BtnEd_Empresa"_s, u"Lbl_Empresa"_s).Ocupar(1, 2) },
        { u"Cliente"_s, CodigoENome(BtnEd_Cliente, u"BtnEd_Cliente"_s, u"Lbl_Cliente"_s), u"Usuário"_s,
            CodigoENome(BtnEd_Usuario, u"BtnEd_Usuario"_s, u"Lbl_Usuario"_s).Ocupar(1, 2) },
        { u"Sistema"_s, CodigoENome(BtnEd_Sistema, u"BtnEd_Sistema"_s, u"Lbl_Sistema"_s), u"Projeto"_s,
            CodigoENome(BtnEd_Projeto, u"BtnEd_Projeto"_s, u"Lbl_Projeto"_s).Ocupar(1, 2) },
        { u"Assunto"_s, Kit(Ed_Assunto, u"Ed_Assunto"_s).Com(MaiusculasAoDigitar), u"Status"_s,
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(status), Vazio() },
        { u"Emissão"_s,
            Linha { Kit(MskEd_Inicial, u"MskEd_Inicial"_s).Com(data), u"à"_s,
                Kit(MskEd_Final, u"MskEd_Final"_s).Com(data), Estica() },
            Vazio(), BotaoPesquisar(), BotaoLimparPesquisa() },
    };
}

TItem TfCad_Orcamento::Principal()
{
    return Coluna {
        Grade {
            { u"Código"_s, Kit(DBLbl_ID, u"DBLbl_ID"_s), u"Emissão"_s, Kit(DBEd_DataEmissao, u"DBEd_DataEmissao"_s),
                u"Aprovação"_s, Kit(DBLbl_DataAprovacao, u"DBLbl_DataAprovacao"_s) },
            { u"Empresa"_s, CodigoENome(DBBtnEd_Empresa, u"DBBtnEd_Empresa"_s, u"DBLbl_Empresa"_s).Ocupar(1, 3),
                u"Status"_s, Kit(DBLbl_Status, u"DBLbl_Status"_s) },
            { u"Cliente"_s, CodigoENome(DBBtnEd_Cliente, u"DBBtnEd_Cliente"_s, u"DBLbl_Cliente"_s).Ocupar(1, 5) },
            { u"Projeto"_s, CodigoENome(DBBtnEd_Projeto, u"DBBtnEd_Projeto"_s, u"DBLbl_Projeto"_s).Ocupar(1, 2),
                u"Sistema"_s, CodigoENome(DBBtnEd_Sistema, u"DBBtnEd_Sistema"_s, u"DBLbl_Sistema"_s).Ocupar(1, 2) },
            { u"Validade"_s, Kit(DBEd_DataValidade, u"DBEd_DataValidade"_s), u"Prazo (Dias)"_s,
                Kit(DBEd_PrazoDias, u"DBEd_PrazoDias"_s), u"Valor"_s, Kit(DBEd_Valor, u"DBEd_Valor"_s) },
            { u"Contato"_s, Kit(DBEd_Contato, u"DBEd_Contato"_s).Ocupar(1, 2), u"E-Mail"_s,
                Kit(DBEd_ContatoEmail, u"DBEd_ContatoEmail"_s).Ocupar(1, 2) },
            { u"Assunto"_s, Kit(DBEd_Assunto, u"DBEd_Assunto"_s).Com(MaiusculasAoDigitar).Ocupar(1, 5) },
        },
        Linha {
            Coluna { TItem(u"Requisitos"_s), Kit(DBMm_Solicitacao, u"DBMm_Solicitacao"_s).Fator(1) },
            Coluna { TItem(u"Observação"_s), Kit(DBMm_Observacao, u"DBMm_Observacao"_s).Fator(1),
                TItem(u"Condição de Pgto"_s), Kit(DBMm_CondicaoPgto, u"DBMm_CondicaoPgto"_s).Fator(1) },
        }
            .Fator(3),
        Kit<TPNGroupBox>(u"GrpBx_Anexos"_s)
            .Titulo(u"Anexos"_s)
            .Conteudo(Coluna {
                Kit(DBGrd_Anexos, u"DBGrd_Anexos"_s).Com(TPNGrid::SomenteLeitura).Fator(1),
                Linha { TItem(u"Arquivo"_s), Kit(BtnEd_AnexoArquivo, u"BtnEd_AnexoArquivo"_s).Fator(1) },
                Linha {
                    Kit(Btn_AnexoNovo, u"Btn_AnexoNovo"_s).Texto(u"Novo"_s),
                    Kit(Btn_AnexoEditar, u"Btn_AnexoEditar"_s).Texto(u"Editar"_s),
                    Kit(Btn_AnexoExcluir, u"Btn_AnexoExcluir"_s).Texto(u"Excluir"_s),
                    Kit(Btn_AnexoGravar, u"Btn_AnexoGravar"_s).Texto(u"Gravar"_s),
                    Kit(Btn_AnexoCancelar, u"Btn_AnexoCancelar"_s).Texto(u"Cancelar"_s),
                    Kit(Btn_AnexoAbrir, u"Btn_AnexoAbrir"_s).Texto(u"Abrir"_s),
                    Kit(Btn_AnexoDownload, u"Btn_AnexoDownload"_s).Texto(u"Download"_s),
                    Estica(),
                },
            })
            .Fator(2),
    };
}

TItem TfCad_Orcamento::OutrasInfo()
{
    TPNPageControl *paginas = nullptr;
    TPNTabSheet *tarefas = nullptr;
    return Coluna {
        Linha {
            Kit<TPNGroupBox>(u"GrpBx_Conta"_s)
                .Titulo(u"Conta "_s)
                .Conteudo(Formulario {
                    { u"Código"_s, Kit(DBLbl_ContaCodigo, u"DBLbl_ContaCodigo"_s) },
                    { u"Documento"_s, Kit(DBLbl_ContaDocumento, u"DBLbl_ContaDocumento"_s) },
                    { u"Pagamento"_s, Kit(DBLbl_DataPagamento, u"DBLbl_DataPagamento"_s) },
                })
                .Fator(1),
            Kit<TPNGroupBox>(u"GrpBx_Infos"_s)
                .Titulo(u"Infos"_s)
                .Conteudo(Formulario {
                    { u"Criado em"_s, Kit(DBLbl_DataHora, u"DBLbl_DataHora"_s) },
                    { u"Usuário"_s, Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s) },
                })
                .Fator(1),
            Kit(GrpBx_Imagem, u"GrpBx_Imagem"_s)
                .Titulo(u"Imagem da Impressão "_s)
                .Conteudo(Coluna {
                    Kit(Img_Logo, u"Img_Logo"_s).Fator(1),
                    Kit(Lbl_SemImagem, u"Lbl_SemImagem"_s).Texto(u"Visualização Indisponivel"_s),
                    Linha { Kit(Btn_Img, u"Btn_Img"_s).Texto(u"Trocar/Incluir"_s),
                        Kit(Btn_ImgExcluir, u"Btn_ImgExcluir"_s).Texto(u"Excluir"_s) },
                }),
        },
        Kit<TPNGroupBox>(u"GrpBx_Reprovacao"_s)
            .Titulo(u"Reprovação"_s)
            .Conteudo(Coluna {
                Grade { { u"Valor"_s, Kit(DBEd_ValorReprovado, u"DBEd_ValorReprovado"_s), u"Prazo"_s,
                    Kit(DBEd_PrazoReprovado, u"DBEd_PrazoReprovado"_s), u"Validade"_s,
                    Kit(DBEd_ValidadeReprovado, u"DBEd_ValidadeReprovado"_s) } },
                Kit(DBMm_SolicitacaoReprovada, u"DBMm_SolicitacaoReprovada"_s).Fator(1),
            })
            .Fator(1),
        Kit(paginas, u"PgCtrl_OutrasInfo"_s)
            .Paginas({ Pagina(tarefas, u"TbSht_Tarefas"_s, u"Tarefas"_s,
                Coluna { Kit(Grd_Consulta, u"Grd_Consulta"_s).Com(TPNGrid::SomenteLeitura).Fator(1) }) })
            .Fator(2),
    };
}

void TfCad_Orcamento::LigarCampos()
{
    TAbsDtSrc *orcamento = FCadastro->DataSource();
    const std::pair<const char *, QObject *> campos[] = {
        { "ID", DBLbl_ID },
        { "DATA_EMISSAO", DBEd_DataEmissao },
        { "DATA_APROVACAO", DBLbl_DataAprovacao },
        { "FK_EMPRESA", DBBtnEd_Empresa },
        { "LKP_EMPRESA", FindComponent(u"DBLbl_Empresa"_s) },
        { "FK_CLIENTE", DBBtnEd_Cliente },
        { "LKP_CLIENTE", FindComponent(u"DBLbl_Cliente"_s) },
        { "FK_PROJETO", DBBtnEd_Projeto },
        { "LKP_PROJETO", FindComponent(u"DBLbl_Projeto"_s) },
        { "FK_SISTEMA", DBBtnEd_Sistema },
        { "LKP_SISTEMA", FindComponent(u"DBLbl_Sistema"_s) },
        { "DATA_VALIDADE", DBEd_DataValidade },
        { "PRAZO", DBEd_PrazoDias },
        { "VALOR", DBEd_Valor },
        { "CONTATO", DBEd_Contato },
        { "CONTATO_EMAIL", DBEd_ContatoEmail },
        { "ASSUNTO", DBEd_Assunto },
        { "REQUISITO", DBMm_Solicitacao },
        { "OBSERVACAO", DBMm_Observacao },
        { "CONDICAO_PGTO", DBMm_CondicaoPgto },
        { "STATUS", DBLbl_Status },
        { "FK_CONTA", DBLbl_ContaCodigo },
        { "LKP_CONTA_DOC", DBLbl_ContaDocumento },
        { "LKP_DATA_PAGAMENTO", DBLbl_DataPagamento },
        { "DATA_HORA", DBLbl_DataHora },
        { "LKP_USUARIO", DBLbl_Usuario },
        { "REPROVADO_REQUISITO", DBMm_SolicitacaoReprovada },
        { "REPROVADO_VALOR", DBEd_ValorReprovado },
        { "REPROVADO_PRAZO", DBEd_PrazoReprovado },
        { "REPROVADO_DATA_VALIDADE", DBEd_ValidadeReprovado },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(orcamento, { QString::fromLatin1(campo) }, controle);
    // What a partial approval replaced is shown, never typed.
    for (TPNEdit *edit : { DBEd_ValorReprovado, DBEd_PrazoReprovado, DBEd_ValidadeReprovado })
        edit->setReadOnly(true);
    DBMm_SolicitacaoReprovada->setReadOnly(true);
    TPNGridDataLink::Ligar(DBGrd_Anexos, FCad_Anexo->DataSource(), { u"DESCRICAO"_s })
        ->DefinirColunas({ { u"DESCRICAO"_s, u"Anexo"_s, 500 } });
    TPNGridDataLink::Ligar(Grd_Consulta, FConsulta_Tarefa->DataSource(),
        { u"ID"_s, u"ASSUNTO"_s, u"TIPO"_s, u"LKP_DESCRICAO_VERSAO"_s, u"LKP_VERSAO_CORRECAO"_s, u"LKP_SISTEMA"_s,
            u"DATA_ENTREGA"_s })
        ->DefinirColunas({ { u"ID"_s, u"ID"_s, 60 }, { u"ASSUNTO"_s, u"Assunto"_s, 300 },
            { u"TIPO"_s, u"Tipo de Tarefa"_s, 120 }, { u"LKP_DESCRICAO_VERSAO"_s, u"Versão - Erro"_s, 150 },
            { u"LKP_VERSAO_CORRECAO"_s, u"Versão - Correção"_s, 150 }, { u"LKP_SISTEMA"_s, u"Sistema"_s, 200 },
            { u"DATA_ENTREGA"_s, u"Dt Entrega"_s, 90 } });
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            const QString status = TGradeLista::ValorDaLinha(Grd_Grade, Index, u"STATUS"_s);
            QColor cor(Qt::white);
            for (int i = 0; i < CoresStatus().size(); ++i)
                if (status == QString::number(i) || status == CoresStatus()[i].Status)
                    cor = CoresStatus()[i].Cor;
            TGradeLista::Pintar(Option, cor);
        });
    // The picture of the print is kept, not offered, as the layout has it.
    GrpBx_Imagem->hide();

    const struct {
        TPNButtonEdit *Campo;
        const char *Rotulo;
        QString Tabela, Coluna, Condicao;
        TRelDinamicoTipoLkp Link;
    } nomes[] = {
        { BtnEd_Empresa, "Lbl_Empresa", u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"CHK_EMPRESA = 'S'"_s,
            TRelDinamicoTipoLkp::RelDinTpLkp_Cliente },
        { BtnEd_Cliente, "Lbl_Cliente", u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"CHK_CLIENTE = 'S'"_s,
            TRelDinamicoTipoLkp::RelDinTpLkp_Cliente },
        { BtnEd_Usuario, "Lbl_Usuario", u"SYS_USUARIO"_s, u"NOME"_s, {}, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario },
        { BtnEd_Projeto, "Lbl_Projeto", u"PROJETO"_s, u"DESCRICAO"_s, {}, TRelDinamicoTipoLkp::RelDinTpLkp_Projeto },
        { BtnEd_Sistema, "Lbl_Sistema", u"SISTEMA"_s, u"DESCRICAO"_s, {}, TRelDinamicoTipoLkp::RelDinTpLkp_Sistema },
    };
    for (const auto &nome : nomes) {
        auto *rotulo = qobject_cast<TPNLabel *>(FindComponent(QString::fromLatin1(nome.Rotulo)));
        TPNButtonEdit *campo = nome.Campo;
        const QString tabela = nome.Tabela, coluna = nome.Coluna, condicao = nome.Condicao;
        campo->OnExit = [campo, rotulo, tabela, coluna, condicao](QObject *) {
            TTelaToken::NomeDoCodigo(campo, rotulo, tabela, coluna, condicao);
        };
        TPN_Interface::setLink(rotulo, campo, nome.Link);
    }
}

void TfCad_Orcamento::LigarAcoes()
{
    const std::pair<TPNButton *, void (TfCad_Orcamento::*)()> acoes[] = {
        { Btn_Finalizar, &TfCad_Orcamento::Btn_FinalizarClick },
        { Btn_Imprimir, &TfCad_Orcamento::Btn_ImprimirClick },
        { Btn_GerarTarefa, &TfCad_Orcamento::Btn_GerarTarefaClick },
        { Btn_Copiar, &TfCad_Orcamento::Btn_CopiarClick },
        { Btn_AnexoNovo, &TfCad_Orcamento::Btn_AnexoNovoClick },
        { Btn_AnexoEditar, &TfCad_Orcamento::Btn_AnexoEditarClick },
        { Btn_AnexoExcluir, &TfCad_Orcamento::Btn_AnexoExcluirClick },
        { Btn_AnexoGravar, &TfCad_Orcamento::Btn_AnexoGravarClick },
        { Btn_AnexoCancelar, &TfCad_Orcamento::Btn_AnexoCancelarClick },
        { Btn_AnexoAbrir, &TfCad_Orcamento::Btn_AnexoAbrirClick },
        { Btn_AnexoDownload, &TfCad_Orcamento::Btn_AnexoDownloadClick },
        { Btn_Img, &TfCad_Orcamento::Btn_ImgClick },
        { Btn_ImgExcluir, &TfCad_Orcamento::Btn_ImgExcluirClick },
    };
    for (const auto &[botao, acao] : acoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    for (TPNButtonEdit *campo : { BtnEd_Empresa, BtnEd_Cliente, BtnEd_Usuario, BtnEd_Sistema, BtnEd_Projeto,
             DBBtnEd_Empresa, DBBtnEd_Cliente, DBBtnEd_Projeto, DBBtnEd_Sistema })
        campo->OnButtonClick
            = [this, campo](QObject *) { ExecutarProtegido(this, [&] { Pesquisar(campo); }); };
    BtnEd_AnexoArquivo->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { BtnEd_AnexoArquivoButtonClick(); }); };
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PaginaMudou(); }); });
}

void TfCad_Orcamento::Pesquisar(TPNButtonEdit *pCampo)
{
    int escolhido = 0;
    if (pCampo == BtnEd_Empresa || pCampo == DBBtnEd_Empresa)
        escolhido = TPN_Consulta::Empresa(QString());
    else if (pCampo == BtnEd_Cliente || pCampo == DBBtnEd_Cliente)
        escolhido = TPN_Consulta::Cliente(QString());
    else if (pCampo == BtnEd_Sistema || pCampo == DBBtnEd_Sistema)
        escolhido = TPN_Consulta::Sistema();
    else if (pCampo == BtnEd_Usuario)
        escolhido = TPN_Consulta::UsuarioFuncionario(QString());
    else if (pCampo == BtnEd_Projeto)
        escolhido = TPN_ConsultaEspecifica::Projeto(QString(), QString());
    else if (pCampo == DBBtnEd_Projeto)
        escolhido = TPN_ConsultaEspecifica::Projeto(u"STATUS = 0"_s, QString());
    TTelaToken::EscreverEscolha(this, pCampo, escolhido);
}

void TfCad_Orcamento::EmpresaPadrao()
{
    const int empresa = GSysCfg().Geral.CfgDefault().EmpresaId;
    if (empresa == 0)
        return;
    BtnEd_Empresa->setText(QString::number(empresa));
    TTelaToken::NomeDoCodigo(BtnEd_Empresa, qobject_cast<TPNLabel *>(FindComponent(u"Lbl_Empresa"_s)),
        u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"CHK_EMPRESA = 'S'"_s);
}

// ---- steps of the frame -----------------------------------------------------------------------

void TfCad_Orcamento::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F5 && QApplication::focusWidget() == BtnEd_AnexoArquivo) {
        Key = 0;
        if (BtnEd_AnexoArquivo->isEnabled())
            BtnEd_AnexoArquivoButtonClick();
        return;
    }
    if (TTelaToken::PesquisarComF5(this, Key))
        return;
    TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

// A final date is a range's end only: without an initial date it is not used.
void TfCad_Orcamento::CopiarFiltros()
{
    if (Preenchido(Ed_Codigo))
        FConsulta->Orcamento = Codigo(Ed_Codigo);
    if (Preenchido(BtnEd_Empresa))
        FConsulta->Empresa = Codigo(BtnEd_Empresa);
    if (Preenchido(BtnEd_Cliente))
        FConsulta->Cliente = Codigo(BtnEd_Cliente);
    if (Preenchido(BtnEd_Usuario))
        FConsulta->Usuario = Codigo(BtnEd_Usuario);
    if (Preenchido(BtnEd_Projeto))
        FConsulta->Projeto = Codigo(BtnEd_Projeto);
    if (Preenchido(BtnEd_Sistema))
        FConsulta->Sistema = Codigo(BtnEd_Sistema);
    if (Preenchido(Ed_Assunto))
        FConsulta->Assunto = Ed_Assunto->text().trimmed();
    const int status = CmbBox_Status->currentIndex();
    if (status == kTodosAtivos)
        FConsulta->SoAtivos = true;
    else if (status >= 0 && status < kTodosAtivos)
        FConsulta->Status = quint8(status);
    if (DataPreenchida(MskEd_Inicial)) {
        TPN_Interface::ExitDateValid(MskEd_Inicial);
        TDateTime data = 0;
        Rtl::TryStrToDate(MskEd_Inicial->text(), data);
        FConsulta->DataIni = data;
        FConsulta->FPeriodo = false;
        if (DataPreenchida(MskEd_Final)) {
            TPN_Interface::ExitDateValid(MskEd_Final);
            Rtl::TryStrToDate(MskEd_Final->text(), data);
            FConsulta->DataFim = data;
            FConsulta->FPeriodo = true;
        }
    }
}

void TfCad_Orcamento::FiltrarPorId(const Variant &pId)
{
    FConsulta->Orcamento = pId.AsInteger();
}

void TfCad_Orcamento::LimparFiltros()
{
    TfCadastroPadrao::LimparFiltros();
    MskEd_Inicial->clear();
    MskEd_Final->clear();
    EmpresaPadrao();
    CmbBox_Status->setCurrentIndex(kTodosAtivos);
}

void TfCad_Orcamento::Carregar(const Variant &pId)
{
    CarregaOrcamento(pId.AsInteger());
}

void TfCad_Orcamento::CarregaOrcamento(int pID)
{
    FCadastro->LoadFromDBChildrens({ Variant(pID) });
    ExibeImagem();
}

// The status of the quote as it was just read, not as the list showed it.
void TfCad_Orcamento::AntesDeEditar()
{
    if (FCadastro->Campo(u"STATUS"_s)->AsInteger() != int(TOrcamentoStatus::TOrcSt_Digitacao))
        throw TExceptionValidacao(u"Só é possível editar orçamentos em Digitação!"_s);
}

void TfCad_Orcamento::AntesDeExcluir()
{
    if (StatusDaLista() != int(TOrcamentoStatus::TOrcSt_Digitacao))
        throw TExceptionValidacao(u"Só é possível excluir orçamentos em Digitação!"_s);
}

void TfCad_Orcamento::AposIncluir()
{
    ExibeImagem();
}

void TfCad_Orcamento::AposGravar(const Variant &)
{
    CopiarFiltros();
    AbrirComTitulos();
}

void TfCad_Orcamento::AoMudarModo(bool pEditando)
{
    for (TPNButton *botao : { Btn_Finalizar, Btn_Imprimir, Btn_GerarTarefa, Btn_Copiar })
        if (botao)
            botao->setEnabled(!pEditando);
    for (TPNButton *botao : { Btn_Img, Btn_ImgExcluir })
        if (botao)
            botao->setEnabled(pEditando);
    if (!pEditando && FCad_Anexo && FCad_Anexo->EmEdicao())
        FCad_Anexo->Cancelar();
    if (BtnEd_AnexoArquivo) {
        BtnEd_AnexoArquivo->clear();
        HabilitaAnexo(false);
    }
}

void TfCad_Orcamento::FalhaExclusao(const std::exception &)
{
    TPN_Interface::ExceptionShow(this, TExceptionValidacao(u"Não foi possível excluir o Registro"_s));
}

void TfCad_Orcamento::HabilitaAnexo(bool pEditando)
{
    FEditandoAnexo = pEditando;
    const bool quote = EmEdicao();
    for (QWidget *controle : std::initializer_list<QWidget *> { Btn_AnexoGravar, Btn_AnexoCancelar, BtnEd_AnexoArquivo })
        controle->setEnabled(pEditando);
    for (TPNButton *botao : { Btn_AnexoNovo, Btn_AnexoEditar, Btn_AnexoExcluir })
        botao->setEnabled(!pEditando && quote);
    for (TPNButton *botao : { Btn_AnexoAbrir, Btn_AnexoDownload })
        botao->setEnabled(!pEditando);
    DBGrd_Anexos->setEnabled(!pEditando);
}

int TfCad_Orcamento::StatusDaLista() const
{
    if (!ConsultaTemLinha())
        return -1;
    const TField *status = Consulta().DtSet()->FindField(u"STATUS"_s);
    return status && !status->IsNull() ? status->AsInteger() : -1;
}

void TfCad_Orcamento::PaginaMudou()
{
    const int pagina = PgCtrl_Cadastro->ActivePageIndex();
    if (pagina != PgOutrasInfo)
        return;
    if (!ConsultaTemLinha()) {
        FConsulta_Tarefa->Fechar(true);
        return;
    }
    if (!EmEdicao())
        Carregar(IdDaConsulta());
    FConsulta_Tarefa->Orcamento = IdDaConsulta().AsInteger();
    FConsulta_Tarefa->Abrir();
}

// ---- outside the frame ------------------------------------------------------------------------

void TfCad_Orcamento::GetOrcamento(int pID)
{
    Consulta().Fechar();
    MostrarRegistro(Variant(pID));
}

void TfCad_Orcamento::getRegistro(int pID, const Variant &)
{
    if (EmEdicao())
        throw TExceptionValidacao(
            u"Não é possivel abrir este pedido,\rpois já existe um pedido sendo incluido ou editado"_s);
    BtBtn_LimparPesquisaClick();
    MostrarRegistro(Variant(pID));
}

// ---- the bar's own buttons --------------------------------------------------------------------

void TfCad_Orcamento::Btn_CopiarClick()
{
    if (!ConsultaTemLinha())
        throw TExceptionValidacao(u"Não há registros para cópia!"_s);
    const Variant origemId = IdDaConsulta();
    if (!TPN_Mensagem::Confirmacao(u"Deseja copiar o Orçamento "_s + origemId.AsString() + u" ?"_s))
        return;
    // Through the button, so that a user without the right to create quotes copies nothing.
    Btn_Novo->click();
    if (!EmEdicao())
        return;
    const std::unique_ptr<TCad_Orcamento> origem(TBaseSistema::Create<TCad_Orcamento>(nullptr));
    TAbsDtSet &destino = *FCadastro->DtSet();
    destino.SetStatus(DtSetSt_Handling);
    try {
        origem->LoadFromDB({ origemId });
        TDataSet &fonte = *origem->DtSet();
        for (int i = 0; i < fonte.FieldCount(); ++i) {
            const TField &campo = *fonte.Fields(i);
            if (FicaNaCopia(campo.FieldName()))
                continue;
            TField *alvo = destino.FindField(campo.FieldName());
            if (!alvo)
                continue;
            const TField::TFieldNotifyEvent aoMudar = alvo->OnChange;
            alvo->OnChange = nullptr;
            alvo->SetAsVariant(campo.AsVariant());
            alvo->OnChange = aoMudar;
        }
    } catch (const std::exception &) {
        destino.SetStatus(DtSetSt_Browsing);
        FCadastro->Cancelar();
        ModoEdicao(false);
        throw TExceptionErroInterno(u"Nao foi possivel copiar o orçamento."_s);
    }
    destino.SetStatus(DtSetSt_Browsing);
    ExibeImagem();
}

// Finishing writes the quote, so it takes the right to edit it; a quote finished meanwhile at
// another workstation is not finished again.
void TfCad_Orcamento::Btn_FinalizarClick()
{
    if (!ConsultaTemLinha())
        throw TExceptionValidacao(u"Selecione um registro para finalizar!"_s);
    if (StatusDaLista() != int(TOrcamentoStatus::TOrcSt_Digitacao))
        throw TExceptionValidacao(u"Esse orçamento já foi finalizado!"_s);
    if (!TPermissaoPadrao::Permite(this, TPermissaoTipo::TPrmssTp_Editar))
        return;
    const quint8 status = TfOtr_ConsultaTipo::RequisicaoOrcamento();
    if (status == 0)
        throw TExceptionValidacao(u"Operação Cancelada!"_s);
    CarregaOrcamento(IdDaConsulta().AsInteger());
    if (FCadastro->Campo(u"STATUS"_s)->AsInteger() != int(TOrcamentoStatus::TOrcSt_Digitacao))
        throw TExceptionValidacao(u"Esse orçamento já foi finalizado!"_s);
    FCadastro->Editar();
    try {
        FCadastro->Campo(u"DATA_APROVACAO"_s)
            ->SetAsDateTime(FCadastro->Transaction()->AbsDataBase()->GetDateTime());
        FCadastro->Campo(u"STATUS"_s)->SetAsInteger(status);
        if (status == quint8(TOrcamentoStatus::TOrcSt_Aprovado_Parcial)) {
            const std::pair<const char *, const char *> guardar[] = {
                { "REPROVADO_VALOR", "VALOR" },
                { "REPROVADO_PRAZO", "PRAZO" },
                { "REPROVADO_DATA_VALIDADE", "DATA_VALIDADE" },
            };
            for (const auto &[antes, campo] : guardar)
                FCadastro->Campo(QString::fromLatin1(antes))
                    ->SetAsVariant(FCadastro->Campo(QString::fromLatin1(campo))->AsVariant());
            if (!T_SetOrcamentoParcial::Execute(FCadastro))
                throw TExceptionValidacao(u"Operação Cancelada!"_s);
        }
        FCadastro->Gravar();
        FCadastro->SendToDB();
    } catch (...) {
        if (FCadastro->EmEdicao())
            FCadastro->Cancelar();
        // What the list shows stays what is stored.
        CarregaOrcamento(IdDaConsulta().AsInteger());
        throw;
    }
    TPN_Mensagem::Aviso(u"Orçamento finalizado com sucesso!"_s, this);
    CopiarFiltros();
    AbrirComTitulos();
}

void TfCad_Orcamento::Btn_GerarTarefaClick()
{
    if (!ConsultaTemLinha())
        throw TExceptionValidacao(u"Selecione um Orçamento!"_s);
    if (StatusDaLista() == int(TOrcamentoStatus::TOrcSt_Abandonado))
        throw TExceptionValidacao(u"Não foi possível gerar a tarefa, pois o orçamento já foi finalizado!"_s);
    const TField *pago = Consulta().DtSet()->FindField(u"CONTA_TOTAL_PAGO"_s);
    if (!pago || pago->AsFloat() == 0)
        throw TExceptionValidacao(u"Não foi possível gerar a tarefa, pois a conta ainda não foi paga!"_s);
    CarregaOrcamento(IdDaConsulta().AsInteger());
    auto *principal = dynamic_cast<IMainForm *>(TPNMainForm::MainForm());
    if (!principal)
        return;
    principal->ShowForm(u"TfCad_Tarefa"_s);
    const TOrcamentoTarefa orcamento = FCadastro->LeituraTarefa();
    const TOrcamentoTarefaAnexos anexos = FCad_Anexo->LeituraTarefa();
    for (QWidget *tela : QApplication::allWidgets())
        if (auto *tarefa = qobject_cast<TfCad_Tarefa *>(tela))
            tarefa->GerarPorOrcamento(&orcamento, &anexos);
}

void TfCad_Orcamento::Btn_ImprimirClick()
{
    if (!ConsultaTemLinha())
        throw TExceptionValidacao(u"Selecione um orçamento para impressão!"_s);
    auto *impressao = new TDMRel_Orcamento();
    impressao->FOrcamento = IdDaConsulta().AsInteger();
    impressao->Gerar();
}

// ---- attachments ------------------------------------------------------------------------------

void TfCad_Orcamento::Btn_AnexoNovoClick()
{
    if (!EmEdicao())
        return;
    FCad_Anexo->Incluir();
    HabilitaAnexo(true);
    BtnEd_AnexoArquivo->clear();
    TPN_Interface::SetFocus(BtnEd_AnexoArquivo);
}

void TfCad_Orcamento::Btn_AnexoEditarClick()
{
    if (!EmEdicao() || !TemLinha(FCad_Anexo->DtSet()))
        return;
    FCad_Anexo->Editar();
    HabilitaAnexo(true);
    BtnEd_AnexoArquivo->clear();
    TPN_Interface::SetFocus(BtnEd_AnexoArquivo);
}

void TfCad_Orcamento::Btn_AnexoExcluirClick()
{
    if (!EmEdicao() || !TemLinha(FCad_Anexo->DtSet()))
        return;
    if (TPN_Mensagem::Confirmacao(u"Deseja realmente excluir o anexo?"_s))
        FCad_Anexo->Excluir();
    HabilitaAnexo(false);
}

void TfCad_Orcamento::Btn_AnexoGravarClick()
{
    if (!Preenchido(BtnEd_AnexoArquivo)) {
        TPN_Interface::SetFocus(BtnEd_AnexoArquivo);
        throw TExceptionValidacao(u"Por favor, selecione o arquivo."_s);
    }
    FCad_Anexo->NewFile(BtnEd_AnexoArquivo->text().trimmed());
    FCad_Anexo->Gravar();
    BtnEd_AnexoArquivo->clear();
    HabilitaAnexo(false);
    TPN_Interface::SetFocus(Btn_AnexoNovo);
}

void TfCad_Orcamento::Btn_AnexoCancelarClick()
{
    if (FCad_Anexo->EmEdicao())
        FCad_Anexo->Cancelar();
    BtnEd_AnexoArquivo->clear();
    HabilitaAnexo(false);
    TPN_Interface::SetFocus(Btn_AnexoNovo);
}

void TfCad_Orcamento::Btn_AnexoAbrirClick()
{
    TAnexosSuporte::Abrir(*FCad_Anexo->DtSet(), u"Não há anexo!"_s, this);
}

void TfCad_Orcamento::Btn_AnexoDownloadClick()
{
    TAnexosSuporte::Download(*FCad_Anexo->DtSet(), u"Não há anexo!"_s);
}

void TfCad_Orcamento::BtnEd_AnexoArquivoButtonClick()
{
    const QString arquivo = TDialogoArquivo::Abrir(QString(), u"Anexos|*.*"_s, this);
    if (arquivo.isEmpty())
        return;
    TPN_Anexo::VerificaTamanhoMaximo(arquivo);
    BtnEd_AnexoArquivo->setText(arquivo);
}

// ---- the printed picture ----------------------------------------------------------------------

void TfCad_Orcamento::Btn_ImgClick()
{
    const QString arquivo = TDialogoArquivo::Abrir(QString(), u"Imagens|*.jpg;*.jpeg"_s, this);
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return;
    FCadastro->CarregaImagem(arquivo);
    ExibeImagem();
}

void TfCad_Orcamento::Btn_ImgExcluirClick()
{
    if (!FCadastro->EmEdicao())
        return;
    Img_Logo->clear();
    FCadastro->Campo(u"FOTO_IMPRESSAO"_s)->Clear();
    ExibeImagem();
}

void TfCad_Orcamento::ExibeImagem()
{
    const TField *foto = FCadastro->DtSet()->FindField(u"FOTO_IMPRESSAO"_s);
    if (!foto || FCadastro->DtSet()->IsEmpty() || foto->IsNull()) {
        Img_Logo->clear();
        Img_Logo->hide();
        Lbl_SemImagem->hide();
        return;
    }
    QImage imagem;
    TPN_Imagem::ImageLoadFromDB(*foto, imagem);
    const bool temAltura = imagem.height() > 0;
    if (temAltura)
        Img_Logo->setPixmap(QPixmap::fromImage(imagem.scaledToHeight(qMin(imagem.height(), 200))));
    Img_Logo->setVisible(temAltura);
    Lbl_SemImagem->setVisible(!temAltura);
}
