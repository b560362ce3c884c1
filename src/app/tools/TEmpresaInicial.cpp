#include "app/tools/TEmpresaInicial.h"

#include "config/TCfg_Parametro.h"
#include "config/TCfg_ParametroImpresso.h"
#include "core/TExceptions.h"
#include "core/TPN_Criptografia.h"
#include "core/TPN_Validacao.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

using TValores = QList<std::pair<QString, Variant>>;

// The length of CADASTRO.RAZAO_SOCIAL.
constexpr int kTamanhoNome = 150;

// The order types every company starts with: sale, purchase and sales quote.
struct TTipoPedidoInicial {
    int Tipo;
    const char *Descricao;
    const char *NotaFiscal;
    int Status;
    const char *EntradaSaida;
};
constexpr TTipoPedidoInicial kTiposPedido[] = {
    { 0, "VENDA", "S", 0, "S" },
    { 1, "COMPRA", "N", 0, "E" },
    { 8, "ORÇAMENTO DE VENDA", "N", 1, "N" },
};

// The company departments and job roles an employee is given on "Cadastro" > "Funcionário":
// no screen of this program writes them, and the desks go by them (a support department is
// made over a company department, the developers handed a task are those of role kind
// "Programador"). One role of each kind, in the kind's order (CADASTRO_FUNCAO.TIPO).
const char *const kDepartamentos[] = { "ADMINISTRATIVO", "SUPORTE", "DESENVOLVIMENTO", "TESTE" };
const char *const kFuncoes[] = { "ADMINISTRATIVO", "SUPORTE", "PROGRAMADOR", "FISCAL", "REPRESENTANTE",
    "SETOR DE TESTES", "SUPORTE SP", "SUPORTE NÍVEL 2", "SUPORTE NÍVEL 3", "REQUISITOS" };

Variant Consultar(TFbAttachment &pBanco, TFbTransaction &pTransacao, const QString &pSql)
{
    TFbStatement consulta(pBanco);
    consulta.Prepare(pTransacao, pSql);
    consulta.Open(pTransacao);
    const Variant valor = consulta.Fetch() ? consulta.Value(0) : Variant();
    consulta.CloseCursor();
    return valor;
}

QList<int> Inteiros(TFbAttachment &pBanco, TFbTransaction &pTransacao, const QString &pSql)
{
    TFbStatement consulta(pBanco);
    consulta.Prepare(pTransacao, pSql);
    consulta.Open(pTransacao);
    QList<int> valores;
    while (consulta.Fetch())
        valores << consulta.Value(0).AsInteger();
    consulta.CloseCursor();
    return valores;
}

QSet<QString> Colunas(TFbAttachment &pBanco, TFbTransaction &pTransacao, const QString &pTabela)
{
    TFbStatement consulta(pBanco);
    consulta.Prepare(pTransacao,
        u"select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :TABELA"_s);
    consulta.SetParam(u"TABELA"_s, Variant(pTabela));
    consulta.Open(pTransacao);
    QSet<QString> colunas;
    while (consulta.Fetch())
        colunas << consulta.Value(0).AsString();
    consulta.CloseCursor();
    return colunas;
}

// The values whose columns the table has: a database made by an older schema lacks some of the
// columns the records know.
void Inserir(
    TFbAttachment &pBanco, TFbTransaction &pTransacao, const QString &pTabela, const TValores &pValores)
{
    const QSet<QString> existentes = Colunas(pBanco, pTransacao, pTabela);
    QStringList colunas, parametros;
    TValores valores;
    for (const auto &[coluna, valor] : pValores)
        if (existentes.contains(coluna) && !colunas.contains(coluna)) {
            colunas << coluna;
            parametros << u":P"_s + QString::number(valores.size());
            valores.append({ coluna, valor });
        }
    TFbStatement insercao(pBanco);
    insercao.Prepare(pTransacao,
        u"insert into %1 (%2) values (%3)"_s.arg(pTabela, colunas.join(u", "_s), parametros.join(u", "_s)));
    for (int i = 0; i < valores.size(); ++i)
        insercao.SetParam(u"P"_s + QString::number(i), valores[i].second);
    insercao.Execute(pTransacao);
    insercao.Unprepare();
}

int NovoCadastro(TFbAttachment &pBanco, TFbTransaction &pTransacao, TValores pValores)
{
    const int id = Consultar(pBanco, pTransacao, u"select next value for GEN_CADASTRO_ID from RDB$DATABASE"_s)
                       .AsInteger();
    pValores.prepend({ u"ID"_s, Variant(id) });
    pValores.append({ u"STATUS"_s, Variant(1) });
    Inserir(pBanco, pTransacao, u"CADASTRO"_s, pValores);
    return id;
}

int InserirEmpresa(TFbAttachment &pBanco, TFbTransaction &pTransacao, const TEmpresaPropria &pEmpresa)
{
    const int id = NovoCadastro(pBanco, pTransacao,
        { { u"CNPJ_CPF"_s, Variant(pEmpresa.CNPJ) }, { u"RAZAO_SOCIAL"_s, Variant(pEmpresa.Nome) },
            { u"FANTASIA"_s, Variant(pEmpresa.Nome) }, { u"CHK_EMPRESA"_s, Variant(u"S"_s) },
            { u"FISICA_JURIDICA"_s, Variant(u"J"_s) }, { u"CONTRIBUINTE_ICMS"_s, Variant(1) } });
    return id;
}

QStringList CompletarEm(TFbAttachment &pBanco, TFbTransaction &pTransacao)
{
    QStringList feitos;
    const QList<int> empresas
        = Inteiros(pBanco, pTransacao, u"select ID from CADASTRO where CHK_EMPRESA = 'S' order by ID"_s);
    // The loader reads a company's printing parameters together with its fiscal profile.
    for (const int empresa : Inteiros(pBanco, pTransacao,
             u"select ID from CADASTRO C where CHK_EMPRESA = 'S' and not exists "
             "(select 1 from CADASTRO_FISCAL F where F.FK_CADASTRO = C.ID) order by ID"_s)) {
        Inserir(pBanco, pTransacao, u"CADASTRO_FISCAL"_s, { { u"FK_CADASTRO"_s, Variant(empresa) } });
        feitos << u"the fiscal profile of the own company %1"_s.arg(empresa);
    }
    if (Consultar(pBanco, pTransacao, u"select count(*) from PARAMETROS"_s).AsInteger() == 0) {
        TValores valores = TCfg_Parametro::ValoresDeNovaLinha();
        valores.prepend(
            { u"FK_EMPRESA"_s, empresas.isEmpty() ? Variant::Null() : Variant(empresas.first()) });
        valores.prepend({ u"ID"_s, Variant(1) });
        Inserir(pBanco, pTransacao, u"PARAMETROS"_s, valores);
        feitos << u"the parameter row"_s;
    }
    for (const int empresa : Inteiros(pBanco, pTransacao,
             u"select ID from CADASTRO C where CHK_EMPRESA = 'S' and not exists "
             "(select 1 from PARAMETROS_IMPRESSO P where P.FK_EMPRESA = C.ID) order by ID"_s)) {
        TValores valores = TCfg_ParametroImpresso::ValoresDeNovaLinha();
        valores.prepend({ u"FK_EMPRESA"_s, Variant(empresa) });
        Inserir(pBanco, pTransacao, u"PARAMETROS_IMPRESSO"_s, valores);
        feitos << u"the printing parameters of the own company %1"_s.arg(empresa);
    }
    if (Consultar(pBanco, pTransacao, u"select count(*) from TIPO_PEDIDO"_s).AsInteger() == 0) {
        for (const TTipoPedidoInicial &tipo : kTiposPedido) {
            const Variant id
                = Consultar(pBanco, pTransacao, u"select next value for GEN_TIPO_PEDIDO from RDB$DATABASE"_s);
            Inserir(pBanco, pTransacao, u"TIPO_PEDIDO"_s,
                { { u"ID"_s, id }, { u"TIPO"_s, Variant(tipo.Tipo) },
                    { u"DESCRICAO"_s, Variant(QString::fromUtf8(tipo.Descricao)) },
                    { u"NOTA_FISCAL_IMPRIME"_s, Variant(QString::fromLatin1(tipo.NotaFiscal)) },
                    { u"STATUS_TP_PEDIDO"_s, Variant(tipo.Status) },
                    { u"PEDIDO_CALCULA_IBS_CBS"_s, Variant(1) },
                    { u"ESTOQUE_ENTRADA_SAIDA"_s, Variant(QString::fromLatin1(tipo.EntradaSaida)) } });
        }
        feitos << u"the order types VENDA, COMPRA and ORÇAMENTO DE VENDA"_s;
    }
    if (Consultar(pBanco, pTransacao, u"select count(*) from CADASTRO_DEPARTAMENTO"_s).AsInteger() == 0) {
        for (const char *departamento : kDepartamentos)
            Inserir(pBanco, pTransacao, u"CADASTRO_DEPARTAMENTO"_s,
                { { u"ID"_s,
                      Consultar(pBanco, pTransacao,
                          u"select next value for GEN_CADASTRO_DEPARTAMENTO from RDB$DATABASE"_s) },
                    { u"DESCRICAO"_s, Variant(QString::fromUtf8(departamento)) } });
        feitos << u"the company departments"_s;
    }
    if (Consultar(pBanco, pTransacao, u"select count(*) from CADASTRO_FUNCAO"_s).AsInteger() == 0) {
        int tipo = 0;
        for (const char *funcao : kFuncoes)
            Inserir(pBanco, pTransacao, u"CADASTRO_FUNCAO"_s,
                { { u"ID"_s,
                      Consultar(pBanco, pTransacao,
                          u"select next value for GEN_CADASTRO_FUNCAO from RDB$DATABASE"_s) },
                    { u"DESCRICAO"_s, Variant(QString::fromUtf8(funcao)) }, { u"TIPO"_s, Variant(tipo++) } });
        feitos << u"the job roles"_s;
    }
    return feitos;
}

// His password is kept only as the login checks it (salted hash).
void InserirAdministrador(TFbAttachment &pBanco, TFbTransaction &pTransacao,
    const TAdministradorInicial &pAdministrador, int pEmpresa)
{
    const int funcionario = NovoCadastro(pBanco, pTransacao,
        { { u"RAZAO_SOCIAL"_s, Variant(pAdministrador.Nome) },
            { u"FANTASIA"_s, Variant(pAdministrador.Nome) }, { u"CHK_FUNCIONARIO"_s, Variant(u"S"_s) },
            { u"FK_EMPRESA"_s, Variant(pEmpresa) }, { u"FISICA_JURIDICA"_s, Variant(u"F"_s) } });
    const AnsiString salt = TPN_Criptografia::GerarSalt();
    const Variant id
        = Consultar(pBanco, pTransacao, u"select next value for GEN_SYS_USUARIO from RDB$DATABASE"_s);
    Inserir(pBanco, pTransacao, u"SYS_USUARIO"_s,
        { { u"ID"_s, id }, { u"NOME"_s, Variant(pAdministrador.Nome) }, { u"TIPO"_s, Variant(1) },
            { u"STATUS"_s, Variant(0) }, { u"FK_EMPRESA"_s, Variant(pEmpresa) },
            { u"FK_FUNCIONARIO"_s, Variant(funcionario) }, { u"NEW_TIPO_SENHA"_s, Variant(1) },
            { u"NEW_SALT"_s, Variant(Rtl::FromAnsi(salt)) },
            { u"NEW_SENHA"_s,
                Variant(Rtl::FromAnsi(
                    TPN_Criptografia::CriptografarSenha(Rtl::ToAnsi(pAdministrador.Senha), salt))) } });
}

template <typename TPasso> void EmTransacao(TFbAttachment &pBanco, TPasso pPasso)
{
    TFbTransaction transacao(pBanco);
    transacao.Start();
    try {
        pPasso(transacao);
    } catch (...) {
        transacao.Rollback();
        throw;
    }
    transacao.Commit();
}

} // namespace

namespace EmpresaInicial {

TEmpresaPropria Validar(const QString &pNome, const QString &pCNPJ)
{
    const QString nome = pNome.simplified().toUpper();
    if (nome.isEmpty())
        throw TExceptionValidacao(u"The company needs a name (--company); nothing was created."_s);
    if (nome.size() > kTamanhoNome)
        throw TExceptionValidacao(
            u"The company's name has more than %1 characters; nothing was created."_s.arg(kTamanhoNome));
    const QString cnpj = pCNPJ.trimmed().toUpper();
    if (!TPN_Validacao::CNPJValido(cnpj))
        throw TExceptionValidacao(
            u"\"%1\" is not a valid CNPJ (14 characters with their two check digits); nothing was created."_s
                .arg(pCNPJ.trimmed()));
    return { nome, TPN_Validacao::CNPJSetMask(cnpj) };
}

void Preparar(
    TFbAttachment &pBanco, const TEmpresaPropria &pEmpresa, const TAdministradorInicial &pAdministrador)
{
    EmTransacao(pBanco, [&](TFbTransaction &pTransacao) {
        const int empresa = InserirEmpresa(pBanco, pTransacao, pEmpresa);
        CompletarEm(pBanco, pTransacao);
        InserirAdministrador(pBanco, pTransacao, pAdministrador, empresa);
    });
}

bool TemTabelas(TFbAttachment &pBanco)
{
    bool tem = false;
    EmTransacao(pBanco, [&](TFbTransaction &pTransacao) {
        tem = Consultar(pBanco, pTransacao,
                  u"select count(*) from RDB$RELATIONS where RDB$RELATION_NAME in ('CADASTRO', "
                  "'CADASTRO_FISCAL', 'PARAMETROS', 'PARAMETROS_IMPRESSO', 'TIPO_PEDIDO', 'SYS_USUARIO', "
                  "'CADASTRO_DEPARTAMENTO', 'CADASTRO_FUNCAO')"_s)
                  .AsInteger()
            == 8;
    });
    return tem;
}

bool SemEmpresa(TFbAttachment &pBanco)
{
    bool sem = false;
    EmTransacao(pBanco, [&](TFbTransaction &pTransacao) {
        sem = Consultar(pBanco, pTransacao, u"select count(*) from CADASTRO where CHK_EMPRESA = 'S'"_s)
                  .AsInteger()
            == 0;
    });
    return sem;
}

QStringList Completar(TFbAttachment &pBanco)
{
    QStringList feitos;
    EmTransacao(pBanco, [&](TFbTransaction &pTransacao) { feitos = CompletarEm(pBanco, pTransacao); });
    return feitos;
}

void IncluirEmpresa(TFbAttachment &pBanco, const TEmpresaPropria &pEmpresa)
{
    EmTransacao(pBanco, [&](TFbTransaction &pTransacao) { InserirEmpresa(pBanco, pTransacao, pEmpresa); });
}

} // namespace EmpresaInicial
