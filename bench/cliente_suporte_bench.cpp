// cliente_suporte_bench: the support customer screen over 100,000 customers of a fresh embedded
// database made from schema/, each with a billing address, every seventh in one of 500 company
// groups with a data centre, every tenth with a satellite, every thirteenth negativated; customer
// 50 has 10 rows of every detail record the screen loads. Timed:
//  - the advanced search "Razão Social" PADARIA, "Ativos", until its first page is there to be
//    listed (target 200 ms);
//  - the full load of customer 50 with every detail record, its queries and its group (target
//    100 ms).
// cliente_suporte_bench [--runs N]: N runs of each (default 5), the median and the slowest shown.

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "customers/TCad_Cliente.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/T_ControleTBaseRegistro.h"
#include "data/dataset/TDataSet.h"
#include "data/fb/TFbStatement.h"
#include "support/customer/TCns_ClienteSuporte.h"
#include "support/customer/TfCad_ClienteSuporte.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

using TBancoBench::TMedida;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 500) do begin "
            "insert into CADASTRO_GRUPO (ID, DESCRICAO, TIPO_ATENDIMENTO) values (:i, 'GRUPO ' || :i, "
            "mod(:i, 2)); "
            "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, FK_GRUPO) values (:i, 'CENTRAL ' || :i, :i); "
            "i = i + 1; end "
            "i = 1; while (i <= 100000) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, STATUS, STATUS_SISTEMAS, "
            "CHK_CLIENTE, "
            "CHK_SISTEMAS, CHK_REPLICACAO, FK_CADASTRO_GRUPO, FISICA_JURIDICA, CONTRIBUINTE_ICMS) values "
            "(:i, "
            "decode(mod(:i, 7), 0, 'MERCADO', 1, 'PADARIA', 2, 'FARMACIA', 3, 'LOJA', 'COMERCIAL') || ' ' || "
            ":i, "
            "'FANTASIA ' || :i, lpad(:i, 14, '0'), 1, 1 + mod(:i, 2), 'S', 'S', iif(mod(:i, 3) = 0, 'N', "
            "'S'), "
            "iif(mod(:i, 7) = 0, 1 + mod(:i, 500), null), 'J', 9); "
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, CIDADE, UF, FONE, "
            "CONTATO) "
            "values (:i, :i, 0, 'RUA ' || :i, 'LAGES', 'SC', '(49) 3222-' || lpad(mod(:i, 10000), 4, '0'), "
            "'CONTATO ' || :i); "
            "if (mod(:i, 10) = 0) then insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, "
            "FK_REPLICADOR_CENTRAL) "
            "values (:i, :i, 1 + mod(:i, 500)); "
            "if (mod(:i, 13) = 0) then insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, "
            "OPERACAO) "
            "values (:i, :i, current_timestamp, 0); "
            "i = i + 1; end "
            "i = 1; while (i <= 10) do begin "
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (:i, 50, :i, 0); "
            "insert into SISTEMA (ID, DESCRICAO, TIPO) values (:i, 'SISTEMA ' || :i, 0); "
            "insert into CADASTRO_CLIENTE_SAT (ID, FK_CADASTRO, MODELO, TIPO_CNPJ, NUMERO_SERIE) "
            "values (:i, 50, 3, 1, '9000' || :i); "
            "insert into CADASTRO_ECOMMERCE (ID, FK_CADASTRO, DOMINIO) values (:i, 50, 'loja' || :i || "
            "'.com.br'); "
            "insert into CADASTRO_AUTORIZACAO (ID, FK_CADASTRO, OPERACAO, ARQUIVO_DESCRICAO, DATA_HORA) "
            "values (:i, 50, 0, 'AUTORIZACAO ' || :i, current_timestamp); "
            "insert into BASE_LEGAL_CONTROLE (ID, FK_CADASTRO, DATA_HORA_INICIO) values (:i, 50, "
            "current_timestamp); "
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO) "
            "values (200000 + :i, 50, 1, 'COBRANCA ' || :i); "
            "i = i + 1; end "
            "insert into CADASTRO_FUNCIONAMENTO (ID, FK_CADASTRO) values (1, 50); "
            "end"));
}

double PesquisaAvancada(TCns_ClienteSuporte &pLista, int &pLinhas)
{
    QElapsedTimer relogio;
    relogio.start();
    pLista.Fechar(true);
    pLista.Razao = QStringLiteral("PADARIA");
    pLista.Status = 1;
    pLista.Abrir();
    const double ms = relogio.nsecsElapsed() / 1e6;
    pLinhas = pLista.DtSet()->IsEmpty() ? 0 : 1;
    return ms;
}

// For reference: what reading every customer's name costs on this machine, the floor of any
// search by a part of the name.
double Varredura(TFbAttachment &pBanco)
{
    QElapsedTimer relogio;
    relogio.start();
    TFbTransaction transacao(pBanco, TFbTransactionMode::ReadOnly);
    transacao.Start();
    TFbStatement comando(pBanco);
    comando.Prepare(
        transacao, QStringLiteral("select count(*) from CADASTRO where RAZAO_SOCIAL like '%PADARIA%'"));
    comando.Open(transacao);
    comando.Fetch();
    transacao.Commit();
    return relogio.nsecsElapsed() / 1e6;
}

double CargaCompleta(TfCad_ClienteSuporte &pTela)
{
    QElapsedTimer relogio;
    relogio.start();
    pTela.CarregaCliente(50);
    return relogio.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-cliente-suporte-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);
    const QString path = pasta.filePath(QStringLiteral("clientes.fdb"));
    std::printf("100,000 customers seeded in %.1f s\n", TBancoBench::SemearMedindo(path, Semear));

    TBancoBench::IniciarPrograma();
    TPN_Interface::INICIALIZAR();
    T_ControleTBaseRegistro::INICIALIZAR();
    if (!TBancoBench::ConectarPadrao(path))
        return 1;
    TDadosGerais::getInstance().UsuarioAtual().ID = 1;
    // The administrator: the pages that check a permission as the screen opens pass at once.
    GSysCfg().Usuario(1).UsuarioTipo = TUsuarioTipo::UsTp_Administrador;

    std::unique_ptr<TCns_ClienteSuporte> lista(TBasePesquisa::Create<TCns_ClienteSuporte>(nullptr));
    TfCad_ClienteSuporte tela;
    std::unique_ptr<TFbAttachment> observador = TFbAttachment::Connect(TBancoBench::Parametros(path));
    TMedida varredura;
    TMedida pesquisa;
    TMedida carga;
    int linhas = 0;
    for (int i = 0; i <= rodadas; ++i) {
        const double msPesquisa = PesquisaAvancada(*lista, linhas);
        const double msCarga = CargaCompleta(tela);
        const double msVarredura = Varredura(*observador);
        if (i == 0)
            continue; // the first run reads the pages from disk
        pesquisa.Ms.push_back(msPesquisa);
        carga.Ms.push_back(msCarga);
        varredura.Ms.push_back(msVarredura);
    }
    if (linhas == 0 || tela.Cadastro()->DtSet()->IsEmpty()) {
        std::fprintf(stderr, "the search or the load found nothing\n");
        return 2;
    }
    std::printf("%-52s %9s %9s %9s\n", "ms", "median", "slowest", "target");
    TBancoBench::ImprimirLinha("advanced search, first page", pesquisa, 200);
    TBancoBench::ImprimirLinha("full load of one customer", carga, 100);
    TBancoBench::ImprimirReferencia("(every name read once, for reference)", varredura);
    observador->Detach();
    lista.reset();
    return 0;
}
