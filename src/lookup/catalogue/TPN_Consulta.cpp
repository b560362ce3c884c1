#include "lookup/catalogue/TPN_Consulta.h"

#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoComum.h"
#include "lookup/catalogue/TCatalogoGeral.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;

namespace {

constexpr int kStatusAtivo = 1;

// pWhere with the party flag pColuna = 'S' joined.
QString ComFlag(const QString &pWhere, const QString &pColuna)
{
    QString condicao = pWhere;
    TPN_DataBase::FiltraStr(condicao, pColuna, u"S"_s, true);
    return condicao;
}

// pWhere, the active status and the party flag pColuna = 'S', joined with and.
QString AtivosComFlag(const QString &pWhere, const QString &pColuna)
{
    QString condicao = pWhere;
    TPN_DataBase::FiltraNro(condicao, u"Cad.STATUS"_s, kStatusAtivo, TNumericoFiltro::Igual, true);
    TPN_DataBase::FiltraStr(condicao, pColuna, u"S"_s, true);
    return condicao;
}

// A lookup over the four party columns of Cad, ordered by name.
void DefinirParte(
    TConsultaGenerica &pConsulta, const QString &pTitulo, const QString &pSelect, const QString &pFiltro)
{
    Definir(pConsulta, pTitulo, pSelect, pFiltro, u"Cad.RAZAO_SOCIAL"_s);
}

// The billing-address text of a party: street type, street, number and the other parts
// present, each left out when missing.
QString TextoEndereco(const QStringList &pPartes)
{
    return u"coalesce(CadEnd.TIPO, '') || "_s + pPartes.join(u" || "_s);
}

QString SelectClientePorEndereco(bool pComCelular)
{
    return Linhas({ u"select distinct Cad.*,"_s,
        u"  "_s
            + TextoEndereco({ ParteEndereco(u"CadEnd.LOGRADOURO"_s, u" "_s),
                ParteEndereco(u"CadEnd.NUMERO"_s, u", "_s, true),
                ParteEndereco(u"CadEnd.CIDADE"_s, u" - "_s) })
            + u" LKP_CADENDERECO,"_s,
        pComCelular ? u"  CadEnd.FONE, CadEnd.CELULAR"_s : u"  CadEnd.FONE"_s, u"from CADASTRO Cad"_s,
        u"left join CADASTRO_ENDERECO CadEnd on (CadEnd.FK_CADASTRO = Cad.ID) and (CADEND.TIPO_ENDERECO = 0)"_s });
}

void FiltrosClientePorEndereco(TConsultaGenerica &pConsulta, bool pConsultaAutomatica)
{
    if (!pConsultaAutomatica)
        FiltrosCadastro(pConsulta, true);
    pConsulta.ConsultaAutomatico = pConsultaAutomatica;
}

// The three vehicle lookups: pWhere is tested for being empty without trimming.
int Veiculos(const QString &pTitulo, const QString &pCondicao)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, u"select * from CADASTRO_VEICULO"_s, pCondicao, u"PLACA"_s);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 300);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Placa"_s, u"PLACA"_s, 160);
    consulta.AddColuna(u"Modelo"_s, u"MODELO"_s, 260);
    consulta.AddFiltro(u"Placa"_s, u"PLACA"_s, u"PLACA"_s, TFiltroTipo::TpFltr_Texto);
    consulta.AddFiltro(u"Código"_s, u"ID"_s, u"ID"_s, TFiltroTipo::TpFltr_Inteiro);
    return ExecutarInteiro(consulta);
}

// The report filters' older carrier lookup: type, street, number (unless null or 0) and city,
// the whole text null when the street or the city is; the address before the telephone.
int Transportadora3Relatorio(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica consulta;
    DefinirParte(consulta, u"Consulta de Transportadora"_s,
        Linhas({ u"select distinct"_s, u" Cad.*,"_s,
            u"  (coalesce(CadEnd.TIPO, '')||' '||CadEnd.LOGRADOURO||"_s,
            u"  (case when ((CadEnd.NUMERO is null) or (CadEnd.NUMERO = 0))"_s,
            u"        then '' else (', '||CadEnd.NUMERO) end)||"_s,
            u"   ' - ' || CadEnd.CIDADE)LKP_CADENDERECO,"_s, u" CadEnd.FONE"_s, u"from CADASTRO Cad"_s,
            u"left join CADASTRO_ENDERECO CadEnd on ( (CadEnd.FK_CADASTRO = Cad.ID) and (CADEND.TIPO_ENDERECO = 0))"_s }),
        AtivosComFlag(pWhere, u"Cad.CHK_TRANSPORTADORA"_s));
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, 60 }, { u"CNPJ/CPF"_s, u"CNPJ_CPF"_s, 110 },
            { u"Razão Social"_s, u"RAZAO_SOCIAL"_s, 250 }, { u"Fantasia"_s, u"FANTASIA"_s, 250 },
            { u"Endereço"_s, u"LKP_CADENDERECO"_s, 290 }, { u"Telefone"_s, u"FONE"_s, 100 } });
    if (pAddFiltro)
        FiltrosCadastro(consulta, false);
    consulta.ConsultaAutomatico = pConsultaAutomatica;
    return ExecutarInteiro(consulta);
}

struct TTabelaTexto {
    QStringList Campos;
    QStringList Textos;
    bool TesteNulo;
};

const TTabelaTexto &TabelaTexto(TPN_Consulta::TTextoColunaTipo pTipo)
{
    using T = TPN_Consulta::TTextoColunaTipo;
    static const QHash<T, TTabelaTexto> tabelas {
        { T::StatusPedido,
            { { u"STATUS"_s, u"LKP_STATUS_VENDA"_s },
                { u"Digitação"_s, u"Aberto"_s, u"Baixado"_s, u"Cancelado"_s, u"Faturado"_s }, true } },
        { T::StatusEncomenda,
            { { u"LKP_STATUS_ENCOMENDA"_s }, { u"Aguardando"_s, u"Entregue"_s, u"Cancelado"_s }, true } },
        { T::ModeloEquipamento,
            { { u"MODELO"_s },
                { u"Emulador"_s, u"DIMEP"_s, u"Kryptus"_s, u"Elgin"_s, u"Sweda"_s, u"Bematech"_s, u"Gertec"_s,
                    u"Urano"_s, u"Tanca"_s, u"Nitere"_s, u"Epson"_s, u"Control ID"_s, u"Sat-Care"_s },
                true } },
        { T::TipoPrazo, { { u"TIPO"_s }, { u"Corrido"_s, u"Fixo"_s }, true } },
        { T::TipoOperacao, { { u"TIPO"_s }, { u"Débito"_s, u"Crédito"_s }, true } },
        { T::TipoEntrega,
            { { u"TIPO"_s }, { u"Nenhum"_s, u"Retira na Loja"_s, u"Entrega Própria"_s, u"Transportadora"_s },
                true } },
        { T::OrigemConta, { { u"ORIGEM"_s }, { u"Conta a Receber"_s, u"Conta a Pagar"_s }, false } },
        { T::TipoTaxa,
            { { u"TX_TIPO"_s }, { u"Valor Fixo"_s, u"Percentual"_s, u"Faixa de Valor"_s }, true } },
        { T::OperacaoConversao, { { u"LKP_OPERACAO"_s }, { u"/"_s, u"*"_s }, false } },
    };
    return *tabelas.find(pTipo);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Parties through the general party lookup

int TPN_Consulta::Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
    bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction, bool pListarAtivoInativo,
    bool pDestacarNegativado)
{
    return TPN_ConsultaComum::Cadastro(pTitulo, pWhere, pAddFiltro, pConsultaAutomatica, pAtivo, pTransaction,
        pListarAtivoInativo, pDestacarNegativado);
}

int TPN_Consulta::Empresa(const QString &pWhere, bool pAddFiltro)
{
    return Empresas(pWhere, pAddFiltro, nullptr);
}

int TCatalogoGeral::Empresas(
    TEdicao pEdicao, const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction)
{
    return TCatalogoComum::Cadastro(pEdicao, u"Consulta de Empresa"_s, ComFlag(pWhere, u"Cad.CHK_EMPRESA"_s),
        pAddFiltro, false, true, pTransaction, false, false);
}

int TCatalogoGeral::Cliente(
    TEdicao pEdicao, const QString &pWhere, bool pAtivo, bool pListarAtivoInativo, bool pDestacarNegativado)
{
    return TCatalogoComum::Cadastro(pEdicao, u"Consulta de Cliente"_s, ComFlag(pWhere, u"Cad.CHK_CLIENTE"_s),
        true, false, pAtivo, nullptr, pListarAtivoInativo, pDestacarNegativado);
}

int TCatalogoGeral::Transportadora(
    TEdicao pEdicao, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return TCatalogoComum::Cadastro(pEdicao, u"Consulta de Transportadora"_s,
        ComFlag(pWhere, u"Cad.CHK_TRANSPORTADORA"_s), pAddFiltro, pConsultaAutomatica, true, nullptr, false,
        false);
}

int TCatalogoGeral::Fornecedor(TEdicao pEdicao, const QString &pWhere, bool pAtivo)
{
    QString condicao = ComFlag(pWhere, u"Cad.CHK_FORNECEDOR"_s);
    if (!pAtivo)
        TPN_DataBase::FiltraNro(condicao, u"Cad.Status"_s, int(CadSt_Inativo), TNumericoFiltro::Igual, true);
    return TCatalogoComum::Cadastro(
        pEdicao, u"Consulta de Fornecedor"_s, condicao, true, false, pAtivo, nullptr, false, false);
}

int TCatalogoGeral::ClientePorContabilista(TEdicao pEdicao, int pContabilista)
{
    QString condicao;
    if (pContabilista != 0)
        TPN_DataBase::FiltraNro(condicao, u"FK_CONTABILISTA"_s, pContabilista, TNumericoFiltro::Igual, true);
    return TCatalogoComum::Cadastro(
        pEdicao, u"Consulta de Empresas"_s, condicao, true, false, true, nullptr, false, false);
}

// The caller's condition stays in parentheses before the flag, so that an "or" in it or a
// missing blank cannot reach the flag.
int TCatalogoGeral::Funcionario(TEdicao pEdicao, const QString &pWhere)
{
    return TCatalogoComum::Cadastro(pEdicao, u"Consulta de Funcionario"_s,
        JuntarFixas(pWhere, { u"CHK_FUNCIONARIO = 'S'"_s }), true, false, true, nullptr, false, false);
}

int TPN_Consulta::Tecnico(const QString &pWhere)
{
    return TCatalogoGeral::Funcionario(TEdicao::Principal, JuntarFixas(pWhere, { u"CHK_TECNICO = 'S'"_s }));
}

// ---------------------------------------------------------------------------------------------
// Sellers

int TPN_Consulta::Representante()
{
    return TPN_ConsultaComum::Vendedor(TVendedorTipo::VendTp_Externo, 0);
}

int TPN_Consulta::Vendedor(TVendedorTipo pTipoVendedor, int pEmpresa)
{
    return TPN_ConsultaComum::Vendedor(pTipoVendedor, pEmpresa);
}

int TPN_Consulta::VendedorInterno()
{
    return TPN_ConsultaComum::VendedorInterno(0);
}

int TPN_Consulta::VendedorExterno()
{
    return TPN_ConsultaComum::VendedorExterno(1);
}

// ---------------------------------------------------------------------------------------------
// Parties with a lookup of their own

int TCatalogoGeral::Transportadora2(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica consulta;
    DefinirParte(consulta, u"Consulta de Transportadora"_s,
        Linhas({ u"select distinct"_s, u" Cad.*"_s, u"from CADASTRO Cad"_s,
            u"left join CADASTRO_ENDERECO CadEnd on (CadEnd.FK_CADASTRO = Cad.ID)"_s }),
        AtivosComFlag(pWhere, u"Cad.CHK_TRANSPORTADORA"_s));
    ColunasCadastro(consulta);
    if (pAddFiltro) {
        FiltrosCadastro(consulta, false);
        consulta.AddFiltro(
            u"Fone"_s, u"FONE"_s, u"CadEnd.FONE"_s, TFiltroTipo::TpFltr_ComMascara, kMascaraFone);
    }
    consulta.ConsultaAutomatico = pConsultaAutomatica;
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::Transportadora3(
    TEdicao pEdicao, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    if (pEdicao == TEdicao::Relatorio)
        return Transportadora3Relatorio(pWhere, pAddFiltro, pConsultaAutomatica);
    TConsultaGenerica consulta;
    DefinirParte(consulta, u"Consulta de Transportadora"_s,
        Linhas({ u"select distinct Cad.*, CadEnd.FONE,"_s,
            u"  "_s
                + TextoEndereco({ ParteEndereco(u"CadEnd.LOGRADOURO"_s, u" "_s),
                    ParteEndereco(u"CadEnd.NUMERO"_s, u", "_s, true),
                    ParteEndereco(u"CadEnd.COMPLEMENTO"_s, u", "_s),
                    ParteEndereco(u"CadEnd.BAIRRO"_s, u", "_s), ParteEndereco(u"CadEnd.CIDADE"_s, u" - "_s) })
                + u" LKP_CADENDERECO"_s,
            u"from CADASTRO Cad"_s,
            u"left join CADASTRO_ENDERECO CadEnd on (CadEnd.FK_CADASTRO = Cad.ID) and (CADEND.TIPO_ENDERECO = 0)"_s }),
        AtivosComFlag(pWhere, u"Cad.CHK_TRANSPORTADORA"_s));
    consulta.AddColuna(u"Código"_s, u"ID"_s, 60);
    consulta.AddColuna(u"CNPJ/CPF"_s, u"CNPJ_CPF"_s, 110);
    consulta.AddColuna(u"Razão Social"_s, u"RAZAO_SOCIAL"_s, 250);
    consulta.AddColuna(u"Fantasia"_s, u"FANTASIA"_s, 250);
    consulta.AddColuna(u"Telefone"_s, u"FONE"_s, 100);
    consulta.AddColuna(u"Endereço"_s, u"LKP_CADENDERECO"_s, 390);
    if (pAddFiltro)
        FiltrosCadastro(consulta, false);
    consulta.ConsultaAutomatico = pConsultaAutomatica;
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ClientePorEndereco(const QString &pWhere, bool pConsultaAutomatica)
{
    TConsultaGenerica consulta;
    DefinirParte(consulta, u"Consulta de Clientes"_s, SelectClientePorEndereco(false),
        AtivosComFlag(pWhere, u"Cad.CHK_CLIENTE"_s));
    consulta.AddColuna(u"Código"_s, u"ID"_s, 60);
    consulta.AddColuna(u"Nome"_s, u"RAZAO_SOCIAL"_s, 260);
    consulta.AddColuna(u"Telefone"_s, u"FONE"_s, 100);
    consulta.AddColuna(u"Endereço"_s, u"LKP_CADENDERECO"_s, 290);
    FiltrosClientePorEndereco(consulta, pConsultaAutomatica);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ClientePorEnderecoMod2(const QString &pWhere, bool pConsultaAutomatica)
{
    TConsultaGenerica consulta;
    DefinirParte(consulta, u"Consulta de Clientes"_s, SelectClientePorEndereco(true),
        AtivosComFlag(pWhere, u"Cad.CHK_CLIENTE"_s));
    consulta.AddColuna(u"Endereço"_s, u"LKP_CADENDERECO"_s, 290);
    consulta.AddColuna(u"Telefone"_s, u"FONE"_s, 100);
    consulta.AddColuna(u"Nome"_s, u"RAZAO_SOCIAL"_s, 260);
    FiltrosClientePorEndereco(consulta, pConsultaAutomatica);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::ClienteFornecedor(TEdicao pEdicao, const QString &pWhere)
{
    TConsultaGenerica consulta;
    DefinirParte(consulta, u"Consulta de Cliente/Fornecedor"_s, u"select Cad.* from CADASTRO Cad"_s,
        FixaEDepois(u"(Cad.CHK_FORNECEDOR = 'S' or Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = 1)"_s, pWhere));
    ColunasCadastro(consulta);
    FiltrosCadastro(consulta, pEdicao == TEdicao::Principal);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::FornecedorExterno(const QString &pWhere)
{
    QString condicao = pWhere;
    TPN_DataBase::FiltraNro(condicao, u"Cad.STATUS"_s, kStatusAtivo, TNumericoFiltro::Igual, true);
    TPN_DataBase::FiltraStr(condicao, u"CEnd.UF"_s, u"EX"_s, TStringFiltro::IgualA, true);
    TConsultaGenerica consulta;
    DefinirParte(consulta,
        u"EXPORTADORES - Selecione um Exportador e clique [ENTER], ou clique [ESC] para cadastrar um novo."_s,
        Linhas({ u"select Cad.*, CEnd.PAIS from CADASTRO Cad"_s,
            u"inner join CADASTRO_ENDERECO CEnd on ( (Cad.ID = CEnd.FK_CADASTRO) and (CEnd.TIPO_ENDERECO = 0) )"_s }),
        condicao);
    consulta.AddColuna(u"Razão Social"_s, u"RAZAO_SOCIAL"_s, 260);
    consulta.AddColuna(u"Fantasia"_s, u"FANTASIA"_s, 260);
    consulta.AddColuna(u"Pais"_s, u"PAIS"_s, 260);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::EmpresaConveniada()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Empresas Conveniadas"_s,
        Linhas({ u"select distinct Cad.ID,"_s, u"Cad.RAZAO_SOCIAL, "_s, u"Cad.FANTASIA "_s,
            u"from CADASTRO Cad"_s,
            u" inner join CADASTRO_CREDIARIO CC on (CC.FK_EMPREGO = Cad.ID and CC.EMPRESA_CONVENIADA = 'S')"_s }),
        QString(), u"RAZAO_SOCIAL"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Razao Social"_s, u"RAZAO_SOCIAL"_s, 260);
    consulta.AddColuna(u"Fantasia"_s, u"FANTASIA"_s, 260);
    consulta.AddFiltro(
        u"Razao social"_s, u"RAZAO_SOCIAL"_s, u"Cad.RAZAO_SOCIAL"_s, TFiltroTipo::TpFltr_Texto);
    consulta.AddFiltro(u"Fantasia"_s, u"FANTASIA"_s, u"Cad.FANTASIA"_s, TFiltroTipo::TpFltr_Texto);
    consulta.AddFiltro(u"Código"_s, u"ID"_s, u"Cad.ID"_s, TFiltroTipo::TpFltr_Inteiro);
    return ExecutarInteiro(consulta);
}

Variant TCatalogoGeral::VendedorComLogin(int pEmpresa, const QString &pFieldResult)
{
    QString condicao;
    TPN_DataBase::FiltraStr(condicao, u"Cad.CHK_VENDEDOR"_s, u"S"_s, true);
    TPN_DataBase::FiltraNro(condicao, u"Cad.STATUS"_s, kStatusAtivo, TNumericoFiltro::Igual, true);
    // Qualified: the users table has a company column of its own.
    if (pEmpresa != 0)
        TPN_DataBase::Filtro(
            condicao, u"(Cad.FK_EMPRESA is null or Cad.FK_Empresa = %1)"_s.arg(pEmpresa), true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Garçom"_s,
        Linhas({ u"select Cad.*, Usu.NOME from CADASTRO Cad"_s,
            u"inner join SYS_USUARIO USU on (CAD.ID = USU.FK_FUNCIONARIO)"_s }),
        condicao, u"Cad.RAZAO_SOCIAL"_s, pFieldResult);
    ColunasCadastro(consulta);
    FiltrosCadastro(consulta, false);
    const Variant resultado = TExecutorConsulta::Executar(consulta);
    return resultado.IsNull() ? Variant(0) : resultado;
}

int TPN_Consulta::GrupoEstoque(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta Grupo de Estoque"_s,
        Linhas({ u"Select cgei.*, cge.DESCRICAO LKP_GRUPO, cad.RAZAO_SOCIAL LKP_EMPRESA"_s,
            u"from CADASTRO_GRUPO_ESTOQUE_ITEM cgei"_s,
            u"inner join CADASTRO_GRUPO_ESTOQUE cge on cge.ID = cgei.FK_CADASTRO_GRUPO_ESTOQUE"_s,
            u"inner join CADASTRO cad on cad.ID = cgei.FK_EMPRESA"_s }),
        pWhere, u"ID desc"_s, u"FK_CADASTRO_GRUPO_ESTOQUE"_s);
    consulta.AddColuna(u"Código"_s, u"FK_CADASTRO_GRUPO_ESTOQUE"_s, 60);
    consulta.AddColuna(u"Descrição"_s, u"LKP_GRUPO"_s, 300);
    consulta.AddColuna(u"Empresa"_s, u"LKP_EMPRESA"_s, 300);
    consulta.AddFiltro(
        u"Código"_s, u"ID"_s, u"cgei .FK_CADASTRO_GRUPO_ESTOQUE"_s, TFiltroTipo::TpFltr_Inteiro);
    consulta.AddFiltro(u"Descrição"_s, u"LKP_GRUPO"_s, u"cge  .DESCRICAO"_s, TFiltroTipo::TpFltr_Texto);
    consulta.AddFiltro(u"Empresa"_s, u"LKP_EMPRESA"_s, u"Cad  .RAZAO_SOCIAL"_s, TFiltroTipo::TpFltr_Texto);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::StatusCliente()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Status de Cliente"_s,
        u"select SC.ID,SC.DESCRICAO from STATUS_CLIENTE SC"_s, QString(), u"SC.DESCRICAO"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 260);
    consulta.AddFiltro(u"Descrição"_s, u"DESCRICAO"_s, u"SC.DESCRICAO"_s, TFiltroTipo::TpFltr_Texto);
    consulta.AddFiltro(u"Código"_s, u"ID"_s, u"SC.ID"_s, TFiltroTipo::TpFltr_Inteiro);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::Funcao()
{
    TConsultaGenerica consulta;
    Definir(
        consulta, u"Consulta de Funções"_s, u"select * from CADASTRO_FUNCAO"_s, QString(), u"DESCRICAO"_s);
    ColunasEFiltrosPadrao(consulta);
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// Addresses, vehicles and time-clock apurations

int TCatalogoGeral::EnderecoCompleto(int pIdCliente, TEnderecoTipo pTipoEnd)
{
    QStringList partes;
    for (const auto &[campo, separador] : { std::pair { u"LOGRADOURO"_s, u" "_s }, { u"NUMERO"_s, u", "_s },
             { u"BAIRRO"_s, u", "_s }, { u"COMPLEMENTO"_s, u", "_s }, { u"CIDADE"_s, u", "_s },
             { u"UF"_s, u", "_s }, { u"CEP"_s, u", "_s } })
        partes << ParteEndereco(u"CEND."_s + campo, separador, campo == u"NUMERO"_s);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Cadastro de Endereço."_s,
        Linhas({ u"select "_s + partes.join(u" || "_s) + u" LKP_ENDERECO,"_s, u"  CEND.ID, CEND.DESCRICAO"_s,
            u"from CADASTRO_ENDERECO CEND"_s,
            u"inner join CADASTRO CAD on (CAD.ID = CEND.FK_CADASTRO) and (CEND.TIPO_ENDERECO =%1) and "
            u"(CEND.FK_CADASTRO = %2)"_s.arg(int(pTipoEnd))
                .arg(pIdCliente) }),
        QString(), u"CEND.ID"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    consulta.AddColuna(u"Descricao"_s, u"DESCRICAO"_s, 150);
    consulta.AddColuna(u"Descricao"_s, u"LKP_ENDERECO"_s, 300);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::EnderecoEntrega(int pIdCliente)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Cadastro de Endereço de Entrega."_s,
        u"select CEND.ID, CEND.DESCRICAO from CADASTRO_ENDERECO CEND inner join CADASTRO CAD on "
        u"(CAD.ID = CEND.FK_CADASTRO) and (CEND.TIPO_ENDERECO = 2) and (CEND.FK_CADASTRO = %1)"_s.arg(
            pIdCliente),
        QString(), u"CEND.ID"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    consulta.AddColuna(u"Descricao"_s, u"DESCRICAO"_s, 260);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::Veiculo(TEdicao pEdicao, const QString &pWhere)
{
    if (pEdicao == TEdicao::Relatorio)
        return Veiculos(u"Consulta de Veículos"_s, pWhere);
    return Veiculos(
        u"Consulta de Veículos"_s, pWhere.isEmpty() ? u"STATUS = 0"_s : pWhere + u" and STATUS = 0"_s);
}

// The caller's condition stays in parentheses before the kind and the status.
int TPN_Consulta::VeiculoReboque(const QString &pWhere)
{
    return Veiculos(
        u"Consulta de Reboque"_s, JuntarFixas(pWhere, { u"TIPO_VEICULO = 1"_s, u"STATUS = 0"_s }));
}

int TPN_Consulta::VeiculoTracao(const QString &pWhere)
{
    return Veiculos(
        u"Consulta de Veículos"_s, JuntarFixas(pWhere, { u"TIPO_VEICULO = 0"_s, u"STATUS = 0"_s }));
}

int TCatalogoGeral::Apuracao(TEdicao pEdicao, const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Apurações"_s,
        Linhas({ u"select RA.*,"_s, u"  (Cad.RAZAO_SOCIAL)LKP_EMPRESA"_s, u"from REPN_APURACAO RA"_s,
            u"inner join CADASTRO Cad on (Cad.ID = RA.FK_EMPRESA)"_s }),
        pWhere, pEdicao == TEdicao::Principal ? u"DATA_INI desc"_s : u"ID desc"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Empresa"_s, u"LKP_EMPRESA"_s, 260);
    consulta.AddColuna(u"Data Ini."_s, u"DATA_INI"_s, 120);
    consulta.AddColuna(u"Data Fim."_s, u"DATA_FIM"_s, 120);
    consulta.AddFiltro(u"Empresa"_s, u"LKP_EMPRESA"_s, u"Cad.RAZAO_SOCIAL"_s, TFiltroTipo::TpFltr_Texto);
    consulta.AddFiltro(u"Código"_s, u"ID"_s, u"RA.ID"_s, TFiltroTipo::TpFltr_Inteiro);
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// Payment terms and types

int TCatalogoGeral::FaturaPrazo(bool pFiltro, const QString &pWhere, TField::TFieldGetTextEvent pTextoTipo)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta do Prazo da Fatura"_s, u"select * from FATURA_PRAZO"_s,
        FixaEDepois(u"(ID <> 0)"_s, pWhere), u"ID"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 260);
    consulta.AddColuna(u"Tipo"_s, u"TIPO"_s, 90);
    consulta.AddGetText(u"TIPO"_s, std::move(pTextoTipo));
    if (pFiltro) {
        FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
        FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"ID"_s);
    }
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::TipoPagamento(TEdicao pEdicao, const QString &pWhere, bool pAddFiltro, bool pAtivo)
{
    QString condicao = pWhere;
    if (pAtivo && pEdicao == TEdicao::Principal)
        TPN_DataBase::FiltraNro(condicao, u"STATUS"_s, 0, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta do Tipo Pagamento"_s, u"select * from TIPO_PAGAMENTO"_s, condicao, u"ID"_s);
    if (pAddFiltro) {
        ColunasEFiltrosPadrao(consulta);
        return ExecutarInteiro(consulta);
    }
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 200);
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// Column text hooks

QString TPN_Consulta::TextoColuna(
    TTextoColunaTipo pTipo, const QString &pCampo, const Variant &pValor, const QString &pTexto)
{
    const TTabelaTexto &tabela = TabelaTexto(pTipo);
    if (!tabela.Campos.contains(pCampo))
        return pTexto;
    if (pValor.IsNullOrEmpty() && tabela.TesteNulo)
        return u"INDEFINIDO"_s;
    if (pValor.IsNullOrEmpty() && pTipo != TTextoColunaTipo::OrigemConta)
        return pTexto;
    const int valor = pValor.IsNullOrEmpty() ? 0 : pValor.AsInteger();
    return valor >= 0 && valor < tabela.Textos.size() ? tabela.Textos[valor] : pTexto;
}

TField::TFieldGetTextEvent TPN_Consulta::GanchoTexto(TTextoColunaTipo pTipo)
{
    return Gancho([pTipo](const QString &pCampo, const Variant &pValor, const QString &pTexto) {
        return TextoColuna(pTipo, pCampo, pValor, pTexto);
    });
}

// ---------------------------------------------------------------------------------------------
// The members built by the builders the report filters' copy shares

namespace {
constexpr TEdicao kEdicao = TEdicao::Principal;
}

int TPN_Consulta::Empresas(const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction)
{
    return TCatalogoGeral::Empresas(kEdicao, pWhere, pAddFiltro, pTransaction);
}

int TPN_Consulta::Cliente(
    const QString &pWhere, bool pAtivo, bool pListarAtivoInativo, bool pDestacarNegativado)
{
    return TCatalogoGeral::Cliente(kEdicao, pWhere, pAtivo, pListarAtivoInativo, pDestacarNegativado);
}

int TPN_Consulta::Transportadora(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return TCatalogoGeral::Transportadora(kEdicao, pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPN_Consulta::Fornecedor(const QString &pWhere, bool pAtivo)
{
    return TCatalogoGeral::Fornecedor(kEdicao, pWhere, pAtivo);
}

int TPN_Consulta::ClientePorContabilista(int pContabilista)
{
    return TCatalogoGeral::ClientePorContabilista(kEdicao, pContabilista);
}

int TPN_Consulta::Funcionario(const QString &pWhere)
{
    return TCatalogoGeral::Funcionario(kEdicao, pWhere);
}

int TPN_Consulta::Transportadora2(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return TCatalogoGeral::Transportadora2(pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPN_Consulta::Transportadora3(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return TCatalogoGeral::Transportadora3(kEdicao, pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPN_Consulta::ClienteFornecedor(const QString &pWhere)
{
    return TCatalogoGeral::ClienteFornecedor(kEdicao, pWhere);
}

int TPN_Consulta::FornecedorExterno(const QString &pWhere)
{
    return TCatalogoGeral::FornecedorExterno(pWhere);
}
int TPN_Consulta::EmpresaConveniada()
{
    return TCatalogoGeral::EmpresaConveniada();
}

Variant TPN_Consulta::VendedorComLogin(int pEmpresa, const QString &pFieldResult)
{
    return TCatalogoGeral::VendedorComLogin(pEmpresa, pFieldResult);
}

int TPN_Consulta::StatusCliente()
{
    return TCatalogoGeral::StatusCliente();
}
int TPN_Consulta::Funcao()
{
    return TCatalogoGeral::Funcao();
}

int TPN_Consulta::EnderecoCompleto(int pIdCliente, TEnderecoTipo pTipoEnd)
{
    return TCatalogoGeral::EnderecoCompleto(pIdCliente, pTipoEnd);
}

int TPN_Consulta::EnderecoEntrega(int pIdCliente)
{
    return TCatalogoGeral::EnderecoEntrega(pIdCliente);
}
int TPN_Consulta::Veiculo(const QString &pWhere)
{
    return TCatalogoGeral::Veiculo(kEdicao, pWhere);
}
int TPN_Consulta::Apuracao(const QString &pWhere)
{
    return TCatalogoGeral::Apuracao(kEdicao, pWhere);
}

int TPN_Consulta::FaturaPrazo(bool pFiltro, const QString &pWhere)
{
    return TCatalogoGeral::FaturaPrazo(pFiltro, pWhere, GanchoTexto(TTextoColunaTipo::TipoPrazo));
}

int TPN_Consulta::FaturaPrazo(const QString &pWhere)
{
    return FaturaPrazo(true, pWhere);
}

int TPN_Consulta::TipoPagamento(const QString &pWhere, bool pAddFiltro, bool pAtivo)
{
    return TCatalogoGeral::TipoPagamento(kEdicao, pWhere, pAddFiltro, pAtivo);
}
