#include "customers/TfCad_ClienteDadosTecnicos.h"

#include "access/TPN_Mensagem.h"
#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "customers/TCad_Cadastro.h"
#include "customers/TCad_ClienteDadosTecnicos.h"
#include "customers/TCad_ClienteSistema.h"
#include "customers/TCns_Cadastro.h"
#include "customers/TMensalidadesCliente.h"
#include "customers/TPesquisaCliente.h"
#include "customers/TTarefaSuporteCliente.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QStyleOptionViewItem>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

QPointer<TfCad_ClienteDadosTecnicos> fCad_ClienteDadosTecnicos;

namespace {

const QColor kCorNaoRevisado(166, 202, 240);
const QColor kCorComMensalidade(192, 220, 192);
const QColor kCorNovoCadastro(255, 188, 128);
const QColor kCorServicoInativo(255, 128, 128);
const QString kDataVazia = u"/  /"_s;
const QString kTodos = u"Todos"_s;

void Data(TPNMaskEdit &pEdit)
{
    pEdit.AplicarMascara(u"!99/99/9999;1; "_s);
}

bool Preenchido(const TPNEdit *pEdit)
{
    return !pEdit->text().trimmed().isEmpty();
}

bool DataPreenchida(const TPNMaskEdit *pEdit)
{
    const QString texto = pEdit->TextoMascarado();
    return !texto.contains(kDataVazia) && !texto.trimmed().isEmpty();
}

// A new registration first; otherwise reviewed or not, and reviewed with or without services.
QColor CorDoCliente(const TPNGrid *pGrade, const QModelIndex &pIndex)
{
    if (TGradeLista::ValorDaLinha(pGrade, pIndex, u"TIPO_INFORMACAO"_s) == u"0"_s)
        return kCorNovoCadastro;
    if (TGradeLista::ValorDaLinha(pGrade, pIndex, u"DADOS_TECNICOS"_s) == u"0"_s)
        return kCorNaoRevisado;
    return TGradeLista::ValorDaLinha(pGrade, pIndex, u"MENSALIDADE_CADASTRADA"_s) == u"S"_s
        ? kCorComMensalidade
        : QColor(Qt::white);
}

} // namespace

TfCad_ClienteDadosTecnicos::TfCad_ClienteDadosTecnicos(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fCad_ClienteDadosTecnicos"_s);
    SetCaption(u"Cadastro de Dados Técnicos do Cliente"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    CriarObjetos();
    Montar(this,
        Coluna {
            BarraBotoes(),
            Kit(PgCtrl_Cadastro, u"PgCtrl_Cadastro"_s)
                .Paginas({
                    Pagina(TabSht_Consulta, u"TabSht_Consulta"_s, u"Consulta"_s, PaginaConsulta()),
                    Pagina(TabSht_Principal, u"TabSht_Principal"_s, u"Principal"_s, PaginaPrincipal()),
                })
                .Fator(1),
        });
    LigarCampos();
    LigarGrades();
    LigarAcoes();
    LimparFiltrosAvancados();
    DBCmbBox_AtualizaFiscalAtivo->setCurrentIndex(1);
    // Maximising may show the screen at once inside the main window, so the screen is complete first.
    SetWindowState(Qt::WindowMaximized);
    fCad_ClienteDadosTecnicos = this;
}

TfCad_ClienteDadosTecnicos::~TfCad_ClienteDadosTecnicos() = default;

// The systems and the services are details of the customer, so that its save writes them in
// its transaction.
void TfCad_ClienteDadosTecnicos::CriarObjetos()
{
    FConsulta = TBasePesquisa::Create<TCns_Cliente>(this);
    FCadastro = TBaseSistema::Create<TCad_ClienteDadosTecnicos>(this);
    FCad_ClienteSistema = TBaseSistema::Create<TCad_ClienteSistema>(FCadastro);
    FCad_Mensalidade = TMensalidadesClienteSink::CriarIndeterminado(*FCadastro);
}

// ---- layout -----------------------------------------------------------------------------------

TItem TfCad_ClienteDadosTecnicos::BarraBotoes()
{
    return Linha {
        Kit(Btn_Revisar, u"Btn_Revisar"_s).Texto(u"Revisar Dados Técnicos"_s),
        Kit(Btn_Gravar, u"Btn_Gravar"_s).Texto(u"Gravar [F10]"_s),
        Kit(Btn_Cancelar, u"Btn_Cancelar"_s).Texto(u"Cancelar [F9]"_s),
        Estica(1),
    };
}

TItem TfCad_ClienteDadosTecnicos::PaginaConsulta()
{
    return Coluna {
        PesquisaAvancada(),
        TPesquisaCliente::CaixaSimplificada(
            GrpBoxDin_PesquisaSimples, ED_Consulta, Btn_PesquisaSimples, Btn_LimparPesquisaSimples, 65),
        Kit(Grd_Grade, u"Grd_Grade"_s).Com(TGradeLista::SoLeitura).Fator(1),
        TGradeLista::Legenda({ { QColor(Qt::white), u"Revisado (Sem Mensalidade)"_s },
            { kCorNaoRevisado, u"Não revisado"_s }, { kCorComMensalidade, u"Revisado (Com Mensalidade)"_s },
            { kCorNovoCadastro, u"Novos Cadastros"_s } }),
    };
}

TItem TfCad_ClienteDadosTecnicos::PesquisaAvancada()
{
    return Kit(grpBox_Cadastros, u"grpBox_Cadastros"_s)
        .Com([](TGroupBoxDinamico &pCaixa) {
            pCaixa.SetCaptionAberto(u"- Pesquisa Avançada"_s);
            pCaixa.SetCaptionFechado(u"+ Pesquisa Avançada"_s);
            pCaixa.SetTamanhoAberto(220);
        })
        .Conteudo(Grade {
            { u"Razão Social"_s, QString(), u"Fantasia"_s, u"CNPJ / CPF"_s, u"Status"_s, u"Código"_s },
            {
                Kit(CmbBox_RazaoTipo, u"CmbBox_RazaoTipo"_s)
                    .Itens({ u"Contendo:"_s, u"Igual a:"_s, u"Começando por:"_s, u"Terminando por:"_s }),
                Kit(Ed_Razao, u"Ed_Razao"_s).Com(MaiusculasAoDigitar),
                Kit(Ed_Fantasia, u"Ed_Fantasia"_s).Com(MaiusculasAoDigitar),
                Kit(Ed_CnpjCpf, u"Ed_CnpjCpf"_s).Com(TPesquisaCliente::CaracteresCnpjCpf),
                Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens({ kTodos, u"Ativos"_s, u"Inativos"_s }),
                Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(TfCadastroPadrao::SoDigitos),
            },
            { u"Endereço"_s, u"Cidade"_s, u"UF"_s, u"Ordem"_s, u"Dados Técnicos"_s, u"Tipo Informação"_s },
            {
                Kit(Ed_Logradouro, u"Ed_Logradouro"_s).Com(MaiusculasAoDigitar),
                Kit(Ed_Cidade, u"Ed_Cidade"_s).Com(MaiusculasAoDigitar),
                Kit(CmbBox_UF, u"CmbBox_UF"_s).Itens(TPesquisaCliente::UFs()),
                Kit(CmbBox_Ordem, u"CmbBox_Ordem"_s).Itens({ u"Razão Social"_s, u"Código"_s, u"Grupo"_s }),
                Kit(CmbBox_DadosTecnicos, u"CmbBox_DadosTecnicos"_s)
                    .Itens({ u"Não Revisado"_s, u"Revisado"_s, kTodos }),
                Kit(CmbBox_TipoInformacao, u"CmbBox_TipoInformacao"_s)
                    .Itens({ u"Novo Cadastro"_s, u"Conferido"_s, kTodos }),
            },
            { u"Tipo Sistema"_s, u"Data Revisão"_s, QString(), u"Telefone"_s, Vazio().Ocupar(1, 2) },
            {
                Kit(CmbBox_TipoSistema, u"CmbBox_TipoSistema"_s)
                    .Itens({ u"Genéricos"_s, u"Específicos"_s, kTodos }),
                Linha {
                    Kit(MkEd_DataRevisaoIni, u"MkEd_DataRevisaoIni"_s).Com(Data),
                    u"à"_s,
                },
                Kit(MkEd_DataRevisaoFin, u"MkEd_DataRevisaoFin"_s).Com(Data),
                Kit(ED_Telefone, u"ED_Telefone"_s).Com(TPesquisaCliente::MascaraTelefone),
                Vazio().Ocupar(1, 2),
            },
            {
                Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                Kit(Btn_LimparPesquisa, u"Btn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s),
                Vazio().Ocupar(1, 4),
            },
        });
}

TItem TfCad_ClienteDadosTecnicos::PaginaPrincipal()
{
    return Coluna {
        PainelCliente(),
        Kit(PgCtrl_Outros, u"PgCtrl_Outros"_s).Paginas({ PaginaSistema(), PaginaServicos() }).Fator(1),
    };
}

TItem TfCad_ClienteDadosTecnicos::PainelCliente()
{
    const auto auditoria = [](const char *pUsuario, const char *pData) {
        return Linha { Kit<TPNLabel>(QString::fromLatin1(pUsuario)).Fator(1),
            Kit<TPNLabel>(QString::fromLatin1(pData)).Fator(1) };
    };
    return Kit(Pn_Cliente, u"Pn_Cliente"_s)
        .Conteudo(Linha {
            Formulario {
                { u"Código"_s, Kit<TPNLabel>(u"DBLbl_Codigo"_s) },
                { u"Status"_s, Kit<TPNComboBox>(u"DBCmbBox_Status"_s).Itens(TCad_Cadastro::TextosStatus()) },
                { u"Contribuinte ICMS:"_s,
                    Kit<TPNComboBox>(u"DBCmbBox_ContribuinteICMS"_s)
                        .Itens({ u"1 - Contribuinte ICMS"_s, u"2 - Contribuinte Isento"_s,
                            u"9 - Não Contribuinte ICMS"_s }) },
                { u"Pessoa"_s, Kit<TPNComboBox>(u"DBCmbBox_Pessoa"_s).Itens({ u"Físico"_s, u"Jurídico"_s }) },
                { u"CNPJ / CPF"_s, Kit<TPNEdit>(u"DBEd_CnpjCpf"_s) },
                { u"IE / RG"_s, Kit<TPNEdit>(u"DBEd_InscricaoRG"_s) },
                { u"Ins. Municipal"_s, Kit<TPNEdit>(u"DBEd_InscricaoMunicipal"_s) },
                { u"Estado"_s, Kit<TPNEdit>(u"DBEd_Estado"_s) },
            }
                .Fator(1),
            Formulario {
                { u"Razão Social"_s, Kit<TPNEdit>(u"DBEd_Razao"_s) },
                { u"Nome"_s, Kit<TPNEdit>(u"DBEd_Fantasia"_s) },
                { u"E-mail"_s, Kit<TPNEdit>(u"DBEd_Email"_s) },
                { u"E-mail Alt."_s, Kit<TPNEdit>(u"DBEd_EmailAlternativo"_s) },
                { u"Observações"_s, Kit<TPNMemo>(u"DBMemo_Observacao"_s).Com([](TPNMemo &pMemo) {
                     pMemo.setMaximumHeight(60);
                 }) },
                { QString(),
                    Grade {
                        { Kit<TPNCheckBox>(u"DBChk_Cliente"_s).Texto(u"Cliente"_s),
                            Kit<TPNCheckBox>(u"DBChk_Empresa"_s).Texto(u"Empresa"_s),
                            Kit<TPNCheckBox>(u"DBChk_Fornecedor"_s).Texto(u"Fornecedor"_s) },
                        { Kit<TPNCheckBox>(u"DBChk_Funcionario"_s).Texto(u"Funcionário"_s),
                            Kit<TPNCheckBox>(u"DBChk_Transportadora"_s).Texto(u"Transportadora"_s),
                            Kit<TPNCheckBox>(u"DBChk_Contabilidade"_s).Texto(u"Contabilidade"_s) },
                    } },
            }
                .Fator(2),
            Formulario {
                { u"Cadastrado Por"_s, auditoria("DBLbl_UsuarioCadastro", "DBLbl_DataCadastro") },
                { u"Revisado Por"_s, auditoria("DBLbl_UsuarioRevisao", "DBLbl_DataRevisao") },
                { u"Última Edição"_s, auditoria("DBLbl_UsuarioUltimaEdicao", "DBLbl_DataUltimaEdicao") },
                { u"Dados Técnicos"_s, auditoria("DBLbl_UsuarioDadosTecnicos", "DBLbl_DataDadosTecnicos") },
            }
                .Fator(1),
        });
}

TItem TfCad_ClienteDadosTecnicos::PaginaSistema()
{
    const QStringList tipos = TCad_ClienteSistema::TextosTipo();
    return Pagina(TabSht_Sistema, u"TabSht_Sistema"_s, u"Sistema"_s,
        Linha {
            Coluna {
                Formulario {
                    { u"Versão"_s, Kit(DBEd_Versao, u"DBEd_Versao"_s) },
                    { u"Tipo"_s,
                        Kit(DBCmbBox_TipoSistema, u"DBCmbBox_TipoSistema"_s)
                            .Itens({ u"Genérico"_s, u"Específico"_s }) },
                    { u"Replicação"_s,
                        Kit(DBCmbBox_Replicacao, u"DBCmbBox_Replicacao"_s).Itens({ u"Sim"_s, u"Não"_s }) },
                    { u"Rep. Franquia:"_s,
                        Kit(DBCmbBox_RepFranquia, u"DBCmbBox_RepFranquia"_s)
                            .Itens({ u"Não"_s, u"Franqueador"_s, u"Franqueado"_s }) },
                    { u"Atualiza Fiscal Ativo"_s,
                        Kit(DBCmbBox_AtualizaFiscalAtivo, u"DBCmbBox_AtualizaFiscalAtivo"_s)
                            .Itens({ u"Sim"_s, u"Não"_s }) },
                    { u"Observações"_s, Kit(DBMemo_OutrasObservacoes, u"DBMemo_OutrasObservacoes"_s) },
                },
                Linha { Kit(Btn_Tarefa, u"Btn_Tarefa"_s).Texto(u"Tarefa"_s), Estica(1) },
            }
                .Fator(1),
            Coluna {
                Kit(DBGrd_Sistema, u"DBGrd_Sistema"_s).Com(TGradeLista::SoLeitura).Fator(1),
                Grade {
                    { u"Sistema"_s,
                        Linha { Kit(DBBtnEd_Sistema, u"DBBtnEd_Sistema"_s).Com(TfCadastroPadrao::SoDigitos),
                            Kit(DBLbl_Sistema, u"DBLbl_Sistema"_s).Fator(1) },
                        u"Tipo Sistema"_s, Kit(DBCmbBox_TipoItem, u"DBCmbBox_TipoItem"_s).Itens(tipos) },
                },
                Linha {
                    Kit(Btn_NovoItem, u"Btn_NovoItem"_s).Texto(u"Novo"_s),
                    Kit(Btn_EditarItem, u"Btn_EditarItem"_s).Texto(u"Editar"_s),
                    Kit(Btn_ExcluirItem, u"Btn_ExcluirItem"_s).Texto(u"Excluir"_s),
                    Kit(Btn_GravarItem, u"Btn_GravarItem"_s).Texto(u"Gravar"_s),
                    Kit(Btn_CancelarItem, u"Btn_CancelarItem"_s).Texto(u"Cancelar"_s),
                    Estica(1),
                },
            }
                .Fator(2),
        });
}

TItem TfCad_ClienteDadosTecnicos::PaginaServicos()
{
    return Pagina(TabSht_Servicos, u"TabSht_Servicos"_s, u"Serviços"_s,
        Coluna { Kit(DBGrd_Servicos, u"DBGrd_Servicos"_s).Com(TGradeLista::SoLeitura).Fator(1) });
}

// ---- binding ----------------------------------------------------------------------------------

void TfCad_ClienteDadosTecnicos::LigarCampos()
{
    const std::pair<const char *, const char *> cliente[] = {
        { "ID", "DBLbl_Codigo" },
        { "STATUS_SISTEMAS", "DBCmbBox_Status" },
        { "CONTRIBUINTE_ICMS", "DBCmbBox_ContribuinteICMS" },
        { "FISICA_JURIDICA", "DBCmbBox_Pessoa" },
        { "CNPJ_CPF", "DBEd_CnpjCpf" },
        { "INSCRICAO_RG", "DBEd_InscricaoRG" },
        { "INSCRICAO_MUNICIPAL", "DBEd_InscricaoMunicipal" },
        { "RAZAO_SOCIAL", "DBEd_Razao" },
        { "FANTASIA", "DBEd_Fantasia" },
        { "E_MAIL", "DBEd_Email" },
        { "E_MAIL_ALTERNATIVO", "DBEd_EmailAlternativo" },
        { "OBSERVACAO", "DBMemo_Observacao" },
        { "LKP_ESTADO", "DBEd_Estado" },
        { "CHK_CLIENTE", "DBChk_Cliente" },
        { "CHK_EMPRESA", "DBChk_Empresa" },
        { "CHK_FORNECEDOR", "DBChk_Fornecedor" },
        { "CHK_FUNCIONARIO", "DBChk_Funcionario" },
        { "CHK_TRANSPORTADORA", "DBChk_Transportadora" },
        { "CHK_CONTABILIDADE", "DBChk_Contabilidade" },
        { "LKP_USUARIO", "DBLbl_UsuarioCadastro" },
        { "DATA_HORA", "DBLbl_DataCadastro" },
        { "LKP_USUARIO_REVISAO", "DBLbl_UsuarioRevisao" },
        { "DATA_HORA_REVISAO", "DBLbl_DataRevisao" },
        { "LKP_USUARIO_ULTIMA_ALTERACAO", "DBLbl_UsuarioUltimaEdicao" },
        { "DATA_HORA_ULTIMA_ALTERACAO", "DBLbl_DataUltimaEdicao" },
        { "LKP_USUARIO_DADOS_TECNICOS", "DBLbl_UsuarioDadosTecnicos" },
        { "DATA_HORA_DADOS_TECNICOS", "DBLbl_DataDadosTecnicos" },
        { "LKP_VERSAO", "DBEd_Versao" },
        { "TIPO_SISTEMA", "DBCmbBox_TipoSistema" },
        { "CHK_REPLICACAO", "DBCmbBox_Replicacao" },
        { "REPLICACAO_FRANQUIA", "DBCmbBox_RepFranquia" },
        { "ATUALIZA_FISCAL_ATIVO", "DBCmbBox_AtualizaFiscalAtivo" },
        { "OUTRAS_OBSERVACOES", "DBMemo_OutrasObservacoes" },
    };
    for (const auto &[campo, controle] : cliente)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) },
            FindComponent(QString::fromLatin1(controle)), false);
    TPN_Interface::SetField(FCad_ClienteSistema->DataSource(), { u"FK_SISTEMA"_s }, DBBtnEd_Sistema, false);
    TPN_Interface::SetField(FCad_ClienteSistema->DataSource(), { u"LKP_SISTEMA"_s }, DBLbl_Sistema, false);
    TPN_Interface::SetField(FCad_ClienteSistema->DataSource(), { u"TIPO"_s }, DBCmbBox_TipoItem, false);
}

void TfCad_ClienteDadosTecnicos::LigarGrades()
{
    TGradeLista::LigarColunas(Grd_Grade, FConsulta->DataSource(),
        { { u"ID"_s, u"Código"_s, 70 }, { u"RAZAO_SOCIAL"_s, u"Razão Social"_s, 280 },
            { u"FANTASIA"_s, u"Fantasia"_s, 200 }, { u"FONE"_s, u"Fone"_s, 110 },
            { u"CELULAR"_s, u"Celular"_s, 110 }, { u"CIDADE"_s, u"Cidade"_s, 150 },
            { u"CNPJ_CPF"_s, u"CPF/CNPJ"_s, 140 }, { u"LKP_OPERACAO"_s, u"Negativado"_s, 80 } });
    TPN_Interface::SetDrawColumnCell(
        Grd_Grade, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            TGradeLista::Pintar(Option, CorDoCliente(Grd_Grade, Index));
        });
    TGradeLista::LigarColunas(DBGrd_Sistema, FCad_ClienteSistema->DataSource(),
        { { u"LKP_USUARIO"_s, u"Usuário"_s, 120 }, { u"LKP_SISTEMA"_s, u"Sistema"_s, 220 },
            { u"DATA_TIME"_s, u"DataHora"_s, 130 }, { u"TIPO"_s, u"Tipo"_s, 90 } });
    if (!FCad_Mensalidade)
        return;
    TGradeLista::LigarColunas(DBGrd_Servicos, FCad_Mensalidade->DataSource(),
        { { u"LKP_SERVICO"_s, u"Serviço"_s, 300 }, { u"STATUS"_s, u"Status"_s, 80 },
            { u"DATA_INICIO"_s, u"Data Início"_s, 110 } });
    TPN_Interface::SetDrawColumnCell(
        DBGrd_Servicos, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            const bool inativo = TGradeLista::ValorDaLinha(DBGrd_Servicos, Index, u"STATUS"_s) == u"1"_s;
            TGradeLista::Pintar(Option, inativo ? kCorServicoInativo : QColor(Qt::white));
        });
}

void TfCad_ClienteDadosTecnicos::LigarAcoes()
{
    const std::pair<TPNButton *, void (TfCad_ClienteDadosTecnicos::*)()> acoes[] = {
        { Btn_Revisar, &TfCad_ClienteDadosTecnicos::Btn_RevisarClick },
        { Btn_Gravar, &TfCad_ClienteDadosTecnicos::Btn_GravarClick },
        { Btn_Cancelar, &TfCad_ClienteDadosTecnicos::Btn_CancelarClick },
        { Btn_Pesquisar, &TfCad_ClienteDadosTecnicos::Btn_PesquisarClick },
        { Btn_LimparPesquisa, &TfCad_ClienteDadosTecnicos::Btn_LimparPesquisaClick },
        { Btn_PesquisaSimples, &TfCad_ClienteDadosTecnicos::Btn_PesquisaSimplesClick },
        { Btn_LimparPesquisaSimples, &TfCad_ClienteDadosTecnicos::Btn_LimparPesquisaClick },
        { Btn_Tarefa, &TfCad_ClienteDadosTecnicos::Btn_TarefaClick },
        { Btn_NovoItem, &TfCad_ClienteDadosTecnicos::Btn_NovoItemClick },
        { Btn_EditarItem, &TfCad_ClienteDadosTecnicos::Btn_EditarItemClick },
        { Btn_ExcluirItem, &TfCad_ClienteDadosTecnicos::Btn_ExcluirItemClick },
        { Btn_GravarItem, &TfCad_ClienteDadosTecnicos::Btn_GravarItemClick },
        { Btn_CancelarItem, &TfCad_ClienteDadosTecnicos::Btn_CancelarItemClick },
    };
    for (const auto &[botao, acao] : acoes)
        TPN_Botao::LigarClique(botao, this, [this, acao] { (this->*acao)(); });
    TPesquisaCliente::AlternarCaixas(grpBox_Cadastros, GrpBoxDin_PesquisaSimples);
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_CadastroChange(); }); });
    connect(Grd_Grade, &QAbstractItemView::doubleClicked, this,
        [this] { PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal); });
    connect(Ed_CnpjCpf, &QLineEdit::editingFinished, this,
        [this] { ExecutarProtegido(this, [this] { TPesquisaCliente::FormatarCnpjCpf(*Ed_CnpjCpf); }); });
    DBBtnEd_Sistema->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { ConsultaSistema(); }); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !EmEdicao(); };
}

// ---- showing, keys ----------------------------------------------------------------------------

void TfCad_ClienteDadosTecnicos::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    FormShow();
}

void TfCad_ClienteDadosTecnicos::FormShow()
{
    HabilitaForm(false);
    PgCtrl_Outros->setCurrentWidget(TabSht_Sistema);
    TPesquisaCliente::AbrirModoConsulta(GrpBoxDin_PesquisaSimples, ED_Consulta, Ed_Razao);
}

void TfCad_ClienteDadosTecnicos::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    QWidget *foco = focusWidget();
    if (Key == VK_F4 && PgCtrl_Cadastro->currentWidget() == TabSht_Consulta) {
        Btn_LimparPesquisa->click();
        Key = 0;
    } else if (Key == VK_F5 && foco == DBBtnEd_Sistema && DBBtnEd_Sistema->isEnabled()) {
        ExecutarProtegido(this, [this] { ConsultaSistema(); });
        Key = 0;
    } else if (Key == VK_RETURN && foco == ED_Consulta && Preenchido(ED_Consulta)) {
        Btn_PesquisaSimples->click();
        Key = 0;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, Btn_Revisar, nullptr, Btn_Gravar, Btn_Cancelar);
}

// ---- states -----------------------------------------------------------------------------------

bool TfCad_ClienteDadosTecnicos::EmEdicao() const
{
    const TAbsDtSet &cliente = *FCadastro->DtSet();
    return cliente.State() == dsEdit || cliente.State() == dsInsert;
}

void TfCad_ClienteDadosTecnicos::HabilitaForm(bool pEditando)
{
    Btn_Revisar->setEnabled(!pEditando);
    Btn_Gravar->setEnabled(pEditando);
    Btn_Cancelar->setEnabled(pEditando);
    PgCtrl_Cadastro->setTabEnabled(PgCtrl_Cadastro->indexOf(TabSht_Consulta), !pEditando);
    TPN_Interface::HabilitaCampos(Pn_Cliente, false);
    HabilitaItem(false);
    for (QWidget *controle : std::initializer_list<QWidget *> { Btn_NovoItem, Btn_EditarItem, Btn_ExcluirItem,
             DBCmbBox_TipoSistema, DBCmbBox_Replicacao, DBCmbBox_RepFranquia, DBMemo_OutrasObservacoes,
             Btn_Tarefa })
        controle->setEnabled(pEditando);
    DBEd_Versao->setEnabled(false);
    DBCmbBox_AtualizaFiscalAtivo->setEnabled(
        pEditando && FCadastro->Campo(u"REPL_TIPO"_s)->AsString() == u"Multiloja"_s);
    if (pEditando) {
        if (PgCtrl_Cadastro->currentWidget() == TabSht_Consulta)
            PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
        return;
    }
    QCoreApplication::processEvents();
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
    if (Ed_Razao->isVisible() && Ed_Razao->isEnabled())
        TPN_Interface::SetFocus(Ed_Razao);
}

void TfCad_ClienteDadosTecnicos::HabilitaItem(bool pEditando)
{
    for (QWidget *botao : std::initializer_list<QWidget *> { Btn_NovoItem, Btn_EditarItem, Btn_ExcluirItem })
        botao->setEnabled(!pEditando);
    for (QWidget *controle : std::initializer_list<QWidget *> {
             Btn_GravarItem, Btn_CancelarItem, DBBtnEd_Sistema, DBCmbBox_TipoItem })
        controle->setEnabled(pEditando);
    if (pEditando)
        TPN_Interface::SetFocus(DBBtnEd_Sistema);
}

// ---- the customer -----------------------------------------------------------------------------

void TfCad_ClienteDadosTecnicos::CarregaDados(int pID)
{
    FCadastro->LoadFromDBChildrens({ Variant(pID) });
}

bool TfCad_ClienteDadosTecnicos::ConsultaTemLinha() const
{
    const TDataSet *lista = FConsulta->DtSet();
    return lista && lista->Active() && !lista->IsEmpty();
}

QVariant TfCad_ClienteDadosTecnicos::ValorDaConsulta(const QString &pCampo) const
{
    return FConsulta->DtSet()->FieldByName(pCampo).AsVariant().ToQVariant();
}

void TfCad_ClienteDadosTecnicos::ReabrirConsultaCom(int pID)
{
    FConsulta->Fechar(true);
    FConsulta->ID = pID;
    FConsulta->Abrir();
}

void TfCad_ClienteDadosTecnicos::PgCtrl_CadastroChange()
{
    if (PgCtrl_Cadastro->currentWidget() != TabSht_Consulta && ConsultaTemLinha() && !EmEdicao())
        CarregaDados(ValorDaConsulta(u"ID"_s).toInt());
}

void TfCad_ClienteDadosTecnicos::Btn_RevisarClick()
{
    if (!ConsultaTemLinha())
        return;
    if (ValorDaConsulta(u"TIPO_INFORMACAO"_s).toInt() == 0)
        throw TExceptionValidacao(u"Novo Cadastro de Cliente!\r"
                                  "É necessário conferir o cadastro antes de revisar os Dados Técnicos."_s);
    CarregaDados(ValorDaConsulta(u"ID"_s).toInt());
    FCadastro->Editar();
    HabilitaForm(true);
}

void TfCad_ClienteDadosTecnicos::Btn_GravarClick()
{
    if (!EmEdicao())
        return;
    FCadastro->Gravar();
    EnviarRevisao();
    ReabrirConsultaCom(FCadastro->Campo(u"ID"_s)->AsInteger());
    HabilitaForm(false);
}

// A save refused by the database (a row another workstation changed meanwhile) leaves the
// customer in edit, so that the review can be cancelled rather than left half open.
void TfCad_ClienteDadosTecnicos::EnviarRevisao()
{
    try {
        FCadastro->SendToDB();
    } catch (...) {
        FCadastro->Editar();
        throw;
    }
}

void TfCad_ClienteDadosTecnicos::Btn_CancelarClick()
{
    if (!TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgCancelar, u"do Registro"_s))
        return;
    FCadastro->Cancelar();
    HabilitaForm(false);
}

void TfCad_ClienteDadosTecnicos::Btn_TarefaClick()
{
    TTarefaSuporteCliente::Abrir(
        FCadastro->Campo(u"ID"_s)->AsInteger(), FCadastro->Campo(u"FK_CADASTRO_GRUPO"_s)->AsInteger());
}

// ---- the customer's systems -------------------------------------------------------------------

void TfCad_ClienteDadosTecnicos::Btn_NovoItemClick()
{
    HabilitaItem(true);
    FCad_ClienteSistema->Incluir();
}

void TfCad_ClienteDadosTecnicos::Btn_EditarItemClick()
{
    if (FCad_ClienteSistema->DtSet()->IsEmpty())
        return;
    FCad_ClienteSistema->Editar();
    HabilitaItem(true);
}

void TfCad_ClienteDadosTecnicos::Btn_ExcluirItemClick()
{
    const auto fechar = qScopeGuard([this] { HabilitaItem(false); });
    if (FCad_ClienteSistema->DtSet()->IsEmpty()
        || !TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgExcluir, u"o Sistema"_s))
        return;
    FCad_ClienteSistema->Excluir();
}

void TfCad_ClienteDadosTecnicos::Btn_GravarItemClick()
{
    FCad_ClienteSistema->Gravar();
    HabilitaItem(false);
}

void TfCad_ClienteDadosTecnicos::Btn_CancelarItemClick()
{
    if (!TPN_Mensagem::Confirmacao(TConfirmacaoMsg::CnfrmcMsgCancelar, u"o Sistema"_s))
        return;
    FCad_ClienteSistema->Cancelar();
    HabilitaItem(false);
}

void TfCad_ClienteDadosTecnicos::ConsultaSistema()
{
    const int sistema = TPN_Consulta::Sistema();
    if (sistema == 0)
        return;
    FCad_ClienteSistema->Campo(u"FK_SISTEMA"_s)->SetAsInteger(sistema);
    if (DBBtnEd_Sistema->hasFocus())
        MoverFocoAdiante(this);
}

// ---- "Consulta" -------------------------------------------------------------------------------

void TfCad_ClienteDadosTecnicos::Btn_PesquisarClick()
{
    FConsulta->Fechar(true);
    if (Preenchido(Ed_Codigo))
        FConsulta->ID = Rtl::StrToInt(Ed_Codigo->text().trimmed());
    if (Preenchido(Ed_Razao)) {
        FConsulta->Razao = Ed_Razao->text().trimmed();
        FConsulta->RazaoTipo = TStringFiltro(CmbBox_RazaoTipo->currentIndex());
    }
    const std::pair<TPNEdit *, QString TCns_Cliente::*> textos[] = {
        { Ed_Fantasia, &TCns_Cliente::Fantasia },
        { Ed_CnpjCpf, &TCns_Cliente::CNPJ_CPF },
        { Ed_Cidade, &TCns_Cliente::Cidade },
        { Ed_Logradouro, &TCns_Cliente::Logradouro },
    };
    for (const auto &[edit, filtro] : textos)
        FConsulta->*filtro = edit->text().trimmed();
    if (!CmbBox_UF->currentText().trimmed().isEmpty())
        FConsulta->UF = CmbBox_UF->currentText();
    FConsulta->TipoSistema = CmbBox_TipoSistema->currentText() == kTodos ? TCns_Cadastro::Nenhum
                                                                         : CmbBox_TipoSistema->currentIndex();
    if (DataPreenchida(MkEd_DataRevisaoIni) && DataPreenchida(MkEd_DataRevisaoFin)) {
        FConsulta->DataRevisaoIni = Rtl::StrToDate(MkEd_DataRevisaoIni->TextoMascarado());
        FConsulta->DataRevisaoFin = Rtl::StrToDate(MkEd_DataRevisaoFin->TextoMascarado());
    }
    FConsulta->Telefone = TPesquisaCliente::Telefone(*ED_Telefone);
    FConsulta->Status = CmbBox_Status->currentIndex();
    FConsulta->OrdemCliente = CmbBox_Ordem->currentIndex();
    FConsulta->DadosTecnicos = CmbBox_DadosTecnicos->currentIndex();
    FConsulta->TipoInformacao = CmbBox_TipoInformacao->currentIndex();
    FConsulta->ChaveConsulta.clear();
    FConsulta->Abrir();
    TPN_Interface::SetFocus(Grd_Grade);
}

void TfCad_ClienteDadosTecnicos::Btn_PesquisaSimplesClick()
{
    FConsulta->Fechar(true);
    FConsulta->ChaveConsulta = TPesquisaCliente::PalavrasChave(ED_Consulta->text());
    FConsulta->Status = 1;
    FConsulta->Abrir();
}

void TfCad_ClienteDadosTecnicos::LimparFiltrosAvancados()
{
    for (TPNEdit *edit : { ED_Consulta, Ed_Razao, Ed_Fantasia, Ed_CnpjCpf, Ed_Codigo, Ed_Logradouro,
             Ed_Cidade, static_cast<TPNEdit *>(ED_Telefone), static_cast<TPNEdit *>(MkEd_DataRevisaoIni),
             static_cast<TPNEdit *>(MkEd_DataRevisaoFin) })
        edit->clear();
    CmbBox_Status->setCurrentIndex(1);
    CmbBox_TipoSistema->setCurrentIndex(2);
    CmbBox_Ordem->setCurrentIndex(0);
    CmbBox_UF->setCurrentIndex(-1);
    CmbBox_RazaoTipo->setCurrentIndex(2);
    CmbBox_DadosTecnicos->setCurrentIndex(0);
    CmbBox_TipoInformacao->setCurrentIndex(2);
}

void TfCad_ClienteDadosTecnicos::Btn_LimparPesquisaClick()
{
    LimparFiltrosAvancados();
    FConsulta->Fechar(true);
    CarregaDados(0);
    TPN_Interface::SetFocus(
        GrpBoxDin_PesquisaSimples->Aberto() ? static_cast<QWidget *>(ED_Consulta) : Ed_Razao);
}
