// The pages of the support customer screen as they look, and what each control is bound to.

#include "support/customer/TfCad_ClienteSuporte.h"

#include "customers/TCad_Cadastro.h"
#include "customers/TCad_CadastroEndereco.h"
#include "customers/TCad_CadastroFuncionamento.h"
#include "customers/TCad_Cliente.h"
#include "customers/TCad_ClienteSistema.h"
#include "customers/TCns_ClienteReplicacao.h"
#include "customers/TPesquisaCliente.h"
#include "data/TAbsDtSet.h"
#include "data/TBasePesquisa.h"
#include "widgets/TPNControles.h"
#include "support/customer/TClienteSuporteAgenda.h"
#include "support/customer/TClienteSuporteAutorizacao.h"
#include "support/customer/TClienteSuporteECommerce.h"
#include "support/customer/TClienteSuporteFuncionamento.h"
#include "support/customer/TClienteSuporteObservacao.h"
#include "support/customer/TClienteSuporteSAT.h"
#include "support/customer/TCns_ClienteSuporte.h"
#include "support/customer/TCns_ClienteSuporteHospedagem.h"
#include "support/tickets/TCns_ClienteSuporte.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

void Maiusculas(TPNEdit &pEdit)
{
    MaiusculasAoDigitar(pEdit);
}

void Minusculas(TPNEdit &pEdit)
{
    pEdit.OnKeyPress = [](QObject *, QChar &Key) { Key = Key.toLower(); };
}

void Numerico(TPNEdit &pEdit)
{
    pEdit.OnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
}

// A combo over a column stored as a code its record shows as the code itself: each caption
// carries the stored value.
std::function<void(TPNComboBox &)> Codigos(const QList<std::pair<QString, QString>> &pItens)
{
    return [pItens](TPNComboBox &pCombo) {
        for (const auto &[caption, valor] : pItens)
            pCombo.addItem(caption, valor);
    };
}

} // namespace

// ---- "Consulta" -------------------------------------------------------------------------------

TItem TfCad_ClienteSuporte::PaginaConsulta()
{
    return Coluna {
        PesquisaAvancada(),
        PesquisaSimples(),
        Kit(Grd_Grade, u"Grd_Grade"_s).Com(TGradeLista::SoLeitura).Fator(1),
    };
}

TItem TfCad_ClienteSuporte::PesquisaAvancada()
{
    const auto pesquisa
        = [](TPNButtonEdit *&pCampo, TPNLabel *&pRotulo, const QString &pNome, const QString &pRotuloNome) {
              return Linha { Kit(pCampo, pNome).Com(Numerico), Kit(pRotulo, pRotuloNome).Fator(1) };
          };
    return Kit(grpBox_Cadastros, u"grpBox_Cadastros"_s)
        .Com([](TGroupBoxDinamico &pCaixa) {
            pCaixa.SetCaptionAberto(u"- Pesquisa Avançada"_s);
            pCaixa.SetCaptionFechado(u"+ Pesquisa Avançada"_s);
            pCaixa.SetTamanhoAberto(210);
        })
        .Conteudo(Grade {
            { u"Código"_s, u"Razão Social"_s, u"Fantasia"_s, u"CNPJ / CPF"_s, u"Telefone"_s },
            {
                Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(Numerico),
                Kit(Ed_Razao, u"Ed_Razao"_s).Com(Maiusculas),
                Kit(Ed_Fantasia, u"Ed_Fantasia"_s).Com(Maiusculas),
                Kit(Ed_CnpjCpf, u"Ed_CnpjCpf"_s).Com(TPesquisaCliente::CaracteresCnpjCpf),
                Kit(ED_Telefone, u"ED_Telefone"_s).Com(TPesquisaCliente::MascaraTelefone),
            },
            { u"Endereco"_s, u"Cidade"_s, u"UF"_s, u"Status"_s, u"Tipo de Sistema"_s },
            {
                Kit(Ed_Logradouro, u"Ed_Logradouro"_s).Com(Maiusculas),
                Kit(Ed_Cidade, u"Ed_Cidade"_s).Com(Maiusculas),
                Kit(CmbBox_UF, u"CmbBox_UF"_s).Itens(TPesquisaCliente::UFs()),
                Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens({ u"Todos"_s, u"Ativos"_s, u"Inativos"_s }),
                Kit(CmbBox_TipoSistema, u"CmbBox_TipoSistema"_s)
                    .Itens({ u"Genéricos"_s, u"Específicos"_s, u"Todos"_s }),
            },
            { u"Versão"_s, u"Sistema"_s, u"Grupo de Empresa"_s, u"Representante"_s, u"Tipo Atendimento"_s },
            {
                pesquisa(BtnEd_Versao, Lbl_Versao, u"BtnEd_Versao"_s, u"Lbl_Versao"_s),
                pesquisa(BtnEd_Sistema, Lbl_Sistema, u"BtnEd_Sistema"_s, u"Lbl_Sistema"_s),
                pesquisa(
                    BtnEd_GrupoEmpresa, Lbl_GrupoEmpresa, u"BtnEd_GrupoEmpresa"_s, u"Lbl_GrupoEmpresa"_s),
                pesquisa(
                    BtnEd_Representante, Lbl_Representante, u"BtnEd_Representante"_s, u"Lbl_Representante"_s),
                Kit(CmbBox_TipoAtendimento, u"CmbBox_TipoAtendimento"_s)
                    .Itens({ u"Normal"_s, u"Preferencial"_s, u"Todos"_s }),
            },
            {
                Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
                Kit(Btn_LimparPesquisa, u"Btn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s),
                Vazio().Ocupar(1, 3),
            },
        });
}

TItem TfCad_ClienteSuporte::PesquisaSimples()
{
    return TPesquisaCliente::CaixaSimplificada(
        GrpBoxDin_PesquisaSimples, ED_Consulta, Btn_PesquisaSimples, Btn_LimparPesquisaSimples, 80);
}

// ---- "Principal" ------------------------------------------------------------------------------

TItem TfCad_ClienteSuporte::PaginaPrincipal()
{
    return Coluna {
        PainelGeral(),
        Kit(PgCtrl_Outros, u"PgCtrl_Outros"_s)
            .Paginas({
                PaginaEndFaturamento(),
                PaginaDadosAdicionais(),
                PaginaSistema(),
                PaginaClienteSAT(),
                PaginaBaseLegal(),
                PaginaClienteAutorizacao(),
                PaginaEquipamentos(),
                PaginaClienteFuncionamento(),
                PaginaClienteObservacao(),
                PaginaReplicacao(),
            })
            .Fator(1),
    };
}

TItem TfCad_ClienteSuporte::PainelGeral()
{
    const auto chave
        = [](TPNEdit *&pCampo, TPNLabel *&pRotulo, const QString &pNome, const QString &pRotuloNome) {
              return Linha { Kit(pCampo, pNome), Kit(pRotulo, pRotuloNome).Fator(1) };
          };
    return Kit(Pn_Geral, u"Pn_Geral"_s)
        .Conteudo(Linha {
            Formulario {
                { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
                { u"Pessoa"_s,
                    Kit(DBCmbBox_Pessoa, u"DBCmbBox_Pessoa"_s).Itens({ u"Jurídico"_s, u"Físico"_s }) },
                { u"Razão Social"_s, Kit(DBEd_Razao, u"DBEd_Razao"_s).Com(Maiusculas) },
                { u"Nome"_s, Kit(DBEd_Fantasia, u"DBEd_Fantasia"_s).Com(Maiusculas) },
                { u"CNPJ / CPF"_s, Kit(DBEd_CnpjCpf, u"DBEd_CnpjCpf"_s) },
                { u"IE / RG"_s, Kit(DBEd_InscricaoRG, u"DBEd_InscricaoRG"_s) },
                { u"E-mail"_s, Kit(DBEd_Email, u"DBEd_Email"_s).Com(Minusculas) },
                { u"E-mail Alt."_s,
                    Kit(DBMemo_EmailAlternativo, u"DBMemo_EmailAlternativo"_s).Com([](TPNMemo &pMemo) {
                        pMemo.setMaximumHeight(44);
                    }) },
            }
                .Fator(1),
            Formulario {
                { u"Cliente desde"_s, Kit(DBEd_DataCadastro, u"DBEd_DataCadastro"_s) },
                { u"Status"_s,
                    Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(TCad_Cadastro::TextosStatus()) },
                { QString(),
                    Linha {
                        Kit(DBChk_Cliente, u"DBChk_Cliente"_s).Texto(u"Cliente"_s),
                        Kit(DBChk_Fornecedor, u"DBChk_Fornecedor"_s).Texto(u"Fornecedor"_s),
                        Kit(DBChk_Transportadora, u"DBChk_Transportadora"_s).Texto(u"Transportadora"_s),
                        Kit(DBChk_Empresa, u"DBChk_Empresa"_s).Texto(u"Empresa"_s),
                        Kit(DBChk_Funcionario, u"DBChk_Funcionario"_s).Texto(u"Funcionário"_s),
                    } },
                { u"Observações"_s, Kit(DBMemo_Observacao, u"DBMemo_Observacao"_s) },
                { u"Data Atualização"_s, Kit(DBLbl_DataAtualizacao, u"DBLbl_DataAtualizacao"_s) },
            }
                .Fator(1),
            Formulario {
                { u"Contabilidade"_s,
                    chave(DBEd_Contabilidade, DBLbl_Contabilidade, u"DBEd_Contabilidade"_s,
                        u"DBLbl_Contabilidade"_s) },
                { u"Vendedor"_s,
                    chave(DBEd_Vendedor, DBLbl_Vendedor, u"DBEd_Vendedor"_s, u"DBLbl_Vendedor"_s) },
                { u"Versão"_s, chave(DBEd_Versao, DBLbl_Versao, u"DBEd_Versao"_s, u"DBLbl_Versao"_s) },
                { u"G. Empresa"_s,
                    chave(DBEd_GrupoEmpresa, DBLbl_GrupoEmpresa, u"DBEd_GrupoEmpresa"_s,
                        u"DBLbl_GrupoEmpresa"_s) },
                { QString(), Kit(DBLbl_TipoAtendimento, u"DBLbl_TipoAtendimento"_s) },
                { u"Cont. ICMS"_s,
                    Kit(DBCmbBox_ContribuinteICMS, u"DBCmbBox_ContribuinteICMS"_s)
                        .Itens({ u"1 - Contribuinte ICMS"_s, u"2 - Contribuinte Isento"_s,
                            u"9 - Não Contribuinte ICMS"_s }) },
                { u"Tipo de Base de Dados"_s,
                    Kit(DBCmbBox_TipoBaseDados, u"DBCmbBox_TipoBaseDados"_s)
                        .Itens({ u"Normal"_s, u"Incluido em Base de Outro cliente"_s }) },
                { u"Cliente Base de Dados"_s,
                    chave(DBEd_ClienteBaseDados, DBLbl_ClienteBaseDados, u"DBEd_ClienteBaseDados"_s,
                        u"DBLbl_ClienteBaseDados"_s) },
            }
                .Fator(1),
        });
}

TItem TfCad_ClienteSuporte::PaginaEndFaturamento()
{
    const auto texto = [](const QString &pNome) { return Kit<TPNEdit>(pNome).Com(Maiusculas); };
    return Pagina(TabSht_EndFaturamento, u"TabSht_EndFaturamento"_s, u"End. Faturamento"_s,
        Coluna {
            Grade {
                { u"CEP"_s, u"Tipo"_s, u"Endereço"_s, u"Número"_s, u"Complemento"_s },
                { texto(u"DBEd_CEP"_s), texto(u"DBEd_Tipo"_s), texto(u"DBEd_Logradouro"_s).Fator(1),
                    texto(u"DBEd_Numero"_s), texto(u"DBEd_Complemento"_s) },
                { u"Bairro"_s, u"Cidade"_s, u"UF"_s, u"País"_s, Vazio() },
                { texto(u"DBEd_Bairro"_s), texto(u"DBEd_Cidade"_s),
                    Kit(DBCmbBox_UF, u"DBCmbBox_UF"_s).Itens(TPesquisaCliente::UFs()), texto(u"DBEd_Pais"_s),
                    Vazio() },
                { u"Fone"_s, QString(), u"Fax"_s, u"Celular"_s, Vazio() },
                { texto(u"DBEd_Fone"_s), texto(u"DBEd_FoneOutro"_s), texto(u"DBEd_Fax"_s),
                    texto(u"DBEd_Celular"_s), Vazio() },
                { u"Contato"_s, u"Contato E-Mail"_s, Vazio().Ocupar(1, 3) },
                { texto(u"DBEd_Contato"_s), Kit<TPNEdit>(u"DBEd_ContatoEmail"_s).Com(Minusculas),
                    Vazio().Ocupar(1, 3) },
            },
            Estica(1),
        });
}

TItem TfCad_ClienteSuporte::PaginaDadosAdicionais()
{
    return Pagina(TabSht_DadosAdicionais, u"TabSht_DadosAdicionais"_s, u"Dados Adicionais"_s,
        Coluna {
            Formulario {
                { u"Sistema"_s,
                    Kit(DBCmbBox_TipoSistema, u"DBCmbBox_TipoSistema"_s)
                        .Itens({ u"Genérico"_s, u"Específico"_s }) },
                { u"Replicação"_s,
                    Kit(DBCmbBox_Replicacao, u"DBCmbBox_Replicacao"_s)
                        .Com(Codigos({ { u"Sim"_s, u"S"_s }, { u"Não"_s, u"N"_s } })) },
                { u"Rep. Franquia"_s,
                    Kit(DBCmbBox_RepFranquia, u"DBCmbBox_RepFranquia"_s)
                        .Com(Codigos({ { u"Não"_s, u"0"_s }, { u"Franqueador"_s, u"1"_s },
                            { u"Franqueado"_s, u"2"_s } })) },
                { QString(),
                    Linha {
                        Kit(Chk_ReplConfigurada, u"Chk_ReplConfigurada"_s).Texto(u"Repl. Configurada"_s),
                        Kit(DBLbl_ReplTipo, u"DBLbl_ReplTipo"_s).Fator(1),
                    } },
                { u"Usuário Suporte"_s, Kit(DBEd_UsuarioSuporte, u"DBEd_UsuarioSuporte"_s) },
                { u"Observações"_s, Kit(DBMemo_OutrasObservacoes, u"DBMemo_OutrasObservacoes"_s) },
                { u"Atualiza Fiscal Ativo"_s,
                    Kit(DBCmbBox_AtualizaFiscalAtivo, u"DBCmbBox_AtualizaFiscalAtivo"_s)
                        .Itens({ u"Sim"_s, u"Não"_s }) },
            },
            Linha {
                Kit(Btn_Editar_DadosAdicionais, u"Btn_Editar_DadosAdicionais"_s).Texto(u"Editar"_s),
                Kit(Btn_Salvar_DadosAdicionais, u"Btn_Salvar_DadosAdicionais"_s).Texto(u"Salvar"_s),
                Kit(Btn_Cancelar_DadosAdicionais, u"Btn_Cancelar_DadosAdicionais"_s).Texto(u"Cancelar"_s),
                Estica(1),
            },
        });
}

TItem TfCad_ClienteSuporte::PaginaSistema()
{
    return Pagina(TabSht_Sistema, u"TabSht_Sistema"_s, u"Sistema"_s,
        Coluna { Kit(DBGrd_Sistema, u"DBGrd_Sistema"_s).Com(TGradeLista::SoLeitura) });
}

TItem TfCad_ClienteSuporte::PaginaBaseLegal()
{
    return Pagina(TabSht_BaseLegal, u"TabSht_BaseLegal"_s, u"Base Legal"_s,
        Coluna { Kit(DBGrd_BaseLegal, u"DBGrd_BaseLegal"_s).Com(TGradeLista::SoLeitura) });
}

TItem TfCad_ClienteSuporte::PaginaEquipamentos()
{
    return Pagina(TabSht_Equipamentos, u"TabSht_Equipamentos"_s, u"Equipamentos"_s,
        Coluna { Kit(DBGrd_Equipamentos, u"DBGrd_Equipamentos"_s).Com(TGradeLista::SoLeitura) });
}

TItem TfCad_ClienteSuporte::PaginaReplicacao()
{
    return Pagina(TabSht_Replicacao, u"TabSht_Replicacao"_s, u"Replicação"_s,
        Coluna {
            Grade {
                { u"Servidor"_s, Kit<TPNLabel>(u"DBLbl_Servidor"_s), u"IP"_s, Kit<TPNLabel>(u"DBLbl_IP"_s) },
                { u"Alias"_s, Kit<TPNLabel>(u"DBLbl_Alias"_s), u"ID Base "_s,
                    Kit<TPNLabel>(u"DBLbl_IDBase"_s) },
                { u"Status"_s, Kit<TPNLabel>(u"DBLbl_StatusReplicacao"_s), u"Tipo Replicação"_s,
                    Kit<TPNLabel>(u"DBLbl_TipoReplicacao"_s) },
            },
            Kit(PgCtrl_Replicacao, u"PgCtrl_Replicacao"_s)
                .Paginas({
                    Pagina(TabSht_Historico, u"TabSht_Historico"_s, u"Histórico"_s,
                        Coluna { Kit(Grd_HistoricoReplicacao, u"Grd_HistoricoReplicacao"_s)
                                     .Com(TGradeLista::SoLeitura) }),
                })
                .Fator(1),
        });
}

// ---- the pages of their own, on the screen's records ---------------------------------------------

TItem TfCad_ClienteSuporte::PaginaClienteSAT()
{
    FPaginaSAT = new TClienteSuporteSAT(*FCadastro, *FCad_ClienteSAT);
    return Pagina(TabSht_SAT, u"TabSht_SAT"_s, u"SAT"_s, Coluna { TItem(FPaginaSAT).Fator(1) });
}

TItem TfCad_ClienteSuporte::PaginaClienteAutorizacao()
{
    FPaginaAutorizacao = new TClienteSuporteAutorizacao(*FCad_Autorizacao);
    return Pagina(TabSht_Autorizacao, u"TabSht_Autorizacao"_s, u"Autorização"_s,
        Coluna { TItem(FPaginaAutorizacao).Fator(1) });
}

TItem TfCad_ClienteSuporte::PaginaClienteFuncionamento()
{
    return Pagina(TabSht_HorarioFuncionamento, u"TabSht_HorarioFuncionamento"_s, u"Horário Funcionamento"_s,
        Coluna { TItem(new TClienteSuporteFuncionamento(*FCadastro, *FCad_Funcionamento)).Fator(1) });
}

TItem TfCad_ClienteSuporte::PaginaClienteObservacao()
{
    return Pagina(TabSht_ObservacaoSuporte, u"TabSht_ObservacaoSuporte"_s, u"Observação - Suporte"_s,
        Coluna { TItem(new TClienteSuporteObservacao(*FCadastro, *FCad_EmpresasGrupo)).Fator(1) });
}

TItem TfCad_ClienteSuporte::PaginaClienteAgenda()
{
    FPaginaAgenda = new TClienteSuporteAgenda(*FAgenda, [this] {
        const TField *id = FCadastro->DtSet()->IsEmpty() ? nullptr : FCadastro->Campo(u"ID"_s);
        return id && !id->IsNull() ? id->AsInteger() : 0;
    });
    return Pagina(TabSht_Agenda, u"TabSht_Agenda"_s, u"Agenda"_s, Coluna { TItem(FPaginaAgenda).Fator(1) });
}

TItem TfCad_ClienteSuporte::PaginaClienteECommerce()
{
    FPaginaECommerce = new TClienteSuporteECommerce(*FCns_Hospedagem, *FCad_ECommerce, *FCns_Modulos,
        [this] { return ConsultaTemLinha() ? IdDaConsulta() : 0; });
    return Pagina(TabSht_ECommerce, u"TabSht_ECommerce"_s, u"E-Commerce"_s,
        Coluna { TItem(FPaginaECommerce).Fator(1) });
}

// ---- binding ----------------------------------------------------------------------------------

void TfCad_ClienteSuporte::LigarCampos()
{
    const std::pair<const char *, QObject *> cliente[] = {
        { "ID", DBLbl_Codigo },
        { "FISICA_JURIDICA", DBCmbBox_Pessoa },
        { "RAZAO_SOCIAL", DBEd_Razao },
        { "FANTASIA", DBEd_Fantasia },
        { "CNPJ_CPF", DBEd_CnpjCpf },
        { "INSCRICAO_RG", DBEd_InscricaoRG },
        { "E_MAIL", DBEd_Email },
        { "E_MAIL_ALTERNATIVO", DBMemo_EmailAlternativo },
        { "DATA_CADASTRO", DBEd_DataCadastro },
        { "STATUS", DBCmbBox_Status },
        { "CHK_CLIENTE", DBChk_Cliente },
        { "CHK_FORNECEDOR", DBChk_Fornecedor },
        { "CHK_TRANSPORTADORA", DBChk_Transportadora },
        { "CHK_EMPRESA", DBChk_Empresa },
        { "CHK_FUNCIONARIO", DBChk_Funcionario },
        { "OBSERVACAO", DBMemo_Observacao },
        { "FK_CONTABILISTA", DBEd_Contabilidade },
        { "LKP_CONTABILISTA", DBLbl_Contabilidade },
        { "FK_VENDEDOR", DBEd_Vendedor },
        { "LKP_VENDEDOR", DBLbl_Vendedor },
        { "FK_VERSAO", DBEd_Versao },
        { "LKP_VERSAO", DBLbl_Versao },
        { "DATA_ATUALIZACAO", DBLbl_DataAtualizacao },
        { "FK_CADASTRO_GRUPO", DBEd_GrupoEmpresa },
        { "LKP_CADASTRO_GRUPO", DBLbl_GrupoEmpresa },
        { "LKP_TIPO_ATENDIMENTO", DBLbl_TipoAtendimento },
        { "CONTRIBUINTE_ICMS", DBCmbBox_ContribuinteICMS },
        { "TIPO_BASE_DADOS", DBCmbBox_TipoBaseDados },
        { "FK_CADASTRO_BASE_DADOS", DBEd_ClienteBaseDados },
        { "LKP_CADASTRO_BASE_DADOS", DBLbl_ClienteBaseDados },
        { "TIPO_SISTEMA", DBCmbBox_TipoSistema },
        { "CHK_REPLICACAO", DBCmbBox_Replicacao },
        { "REPLICACAO_FRANQUIA", DBCmbBox_RepFranquia },
        { "REPL_TIPO", DBLbl_ReplTipo },
        { "LKP_USUARIO_OUTROS_DADOS", DBEd_UsuarioSuporte },
        { "OUTRAS_OBSERVACOES", DBMemo_OutrasObservacoes },
        { "ATUALIZA_FISCAL_ATIVO", DBCmbBox_AtualizaFiscalAtivo },
    };
    for (const auto &[campo, controle] : cliente)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) }, controle, false);

    const std::pair<const char *, const char *> endereco[] = {
        { "CEP", "DBEd_CEP" },
        { "TIPO", "DBEd_Tipo" },
        { "LOGRADOURO", "DBEd_Logradouro" },
        { "NUMERO", "DBEd_Numero" },
        { "COMPLEMENTO", "DBEd_Complemento" },
        { "BAIRRO", "DBEd_Bairro" },
        { "CIDADE", "DBEd_Cidade" },
        { "UF", "DBCmbBox_UF" },
        { "PAIS", "DBEd_Pais" },
        { "FONE", "DBEd_Fone" },
        { "FONE_OUTRO", "DBEd_FoneOutro" },
        { "FAX", "DBEd_Fax" },
        { "CELULAR", "DBEd_Celular" },
        { "CONTATO", "DBEd_Contato" },
        { "CONTATO_EMAIL", "DBEd_ContatoEmail" },
    };
    for (const auto &[campo, controle] : endereco)
        TPN_Interface::SetField(FEndFaturamento->DataSource(), { QString::fromLatin1(campo) },
            FindComponent(QString::fromLatin1(controle)), false);

    const std::pair<const char *, const char *> replicacao[] = {
        { "LKP_DESCR_SERVIDOR", "DBLbl_Servidor" },
        { "IP", "DBLbl_IP" },
        { "ALIAS", "DBLbl_Alias" },
        { "ID_BASE", "DBLbl_IDBase" },
        { "STATUS", "DBLbl_StatusReplicacao" },
        { "TIPO_REPLICACAO", "DBLbl_TipoReplicacao" },
    };
    for (const auto &[campo, controle] : replicacao)
        TPN_Interface::SetField(FCns_Replicacao->DataSource(), { QString::fromLatin1(campo) },
            FindComponent(QString::fromLatin1(controle)), false);
}

void TfCad_ClienteSuporte::LigarGrades()
{
    TGradeLista::LigarColunas(Grd_Grade, FConsulta->DataSource(),
        { { u"ID"_s, u"Código"_s, 70 }, { u"RAZAO_SOCIAL"_s, u"Razão Social"_s, 300 },
            { u"FANTASIA"_s, u"Fantasia"_s, 220 }, { u"FONE"_s, u"Telefone"_s, 120 },
            { u"CONTATO"_s, u"Contato"_s, 150 },
            { u"LKP_REPL_TIPO"_s, u"Tem Replicação ?"_s, 130, int(Qt::AlignCenter) } });
    TGradeLista::LigarColunas(DBGrd_Sistema, FSistema->DataSource(),
        { { u"USUARIO"_s, u"Usuário"_s, 120 }, { u"DESCRICAO"_s, u"Sistema"_s, 220 },
            { u"DATA"_s, u"DataHora"_s, 130 }, { u"TIPO"_s, u"Tipo"_s, 90 },
            { u"TIPO_SISTEMA"_s, u"Tipo Sistema"_s, 100 }, { u"ULTIMA_VERSAO"_s, u"Última versão"_s, 120 } });
    TGradeLista::LigarColunas(DBGrd_BaseLegal, FCns_BaseLegalControle->DataSource(),
        { { u"NOME_USUARIO"_s, u"Usuário"_s, 120 }, { u"TIPO"_s, u"Tipo"_s, 90 },
            { u"DATA_HORA_INICIO"_s, u"Data / Hora Início"_s, 130 },
            { u"DATA_HORA_FIM"_s, u"Data / Hora Fim"_s, 130 },
            { u"TIPO_ATUALIZACAO"_s, u"Tipo de Atualização"_s, 130 },
            { u"TIPO_ARQUIVO"_s, u"Tipo de Arquivo"_s, 110 },
            { u"DATA_INCREMENTAL_REF"_s, u"Data de Ref. da Atualização"_s, 160 } });
    TGradeLista::LigarColunas(DBGrd_Equipamentos, FClienteSuporteEquip->DataSource(),
        { { u"ID_PRODUTO"_s, u"ID Produto"_s, 90 }, { u"DESCRICAO"_s, u"Descrição"_s, 300 },
            { u"QUANTIDADE"_s, u"Quantidade"_s, 90 }, { u"DATA"_s, u"Data Venda"_s, 110 } });
    TGradeLista::LigarColunas(Grd_HistoricoReplicacao, FCns_ViewProtocolo->DataSource(),
        { { u"PROTOCOLO"_s, u"Protocolo"_s, 150 }, { u"LKP_USUARIO"_s, u"Usuário"_s, 140 },
            { u"TIPO"_s, u"Tipo"_s, 160 }, { u"STATUS"_s, u"Status"_s, 120 } });
}
