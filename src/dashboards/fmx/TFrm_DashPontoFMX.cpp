#include "dashboards/fmx/TFrm_DashPontoFMX.h"

#include "dashboards/home/TOtr_AtualizacaoPonto.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TField.h"

#include <QGridLayout>
#include <QLayout>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

QString TextoDados(const ordered_json &pDocumento, const std::string &pChave)
{
    if (!pDocumento.is_object() || !pDocumento.contains("DADOS") || !pDocumento["DADOS"].is_object())
        return QString();
    const ordered_json &dados = pDocumento["DADOS"];
    const auto item = dados.find(pChave);
    return item != dados.end() && item->is_string() ? QString::fromStdString(item->get<std::string>())
                                                    : QString();
}

std::string Chave(const char *pNome, int pLinha)
{
    return std::string(pNome) + '_' + std::to_string(pLinha);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// "Minhas Batidas"

TFrm_DashMinhasBatidasFMX::TFrm_DashMinhasBatidasFMX(QWidget *AOwner)
    : TFrm_ItemDashboardUsuarioFMX(AOwner)
{
    auto *tabela = new QWidget(Pnl_Conteudo);
    auto *grade = new QGridLayout(tabela);
    grade->setContentsMargins(0, 0, 0, 0);
    const QFont fonte = Fonte(u"Segoe UI Light"_s, 19);
    const auto rotulo = [&](const QString &pNome, const QString &pTexto, int pLinha, int pColuna) {
        auto *label = Criar<TPNLabel>(pNome, tabela);
        label->setFont(fonte);
        label->setText(pTexto);
        label->setAlignment((pColuna == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        grade->addWidget(label, pLinha, pColuna);
        return label;
    };
    rotulo(u"Lbl_Dia"_s, u"Dia"_s, 0, 0);
    rotulo(u"Lbl_Batidas"_s, u"Batidas"_s, 0, 1);
    rotulo(u"Lbl_Trabalhadas"_s, u"Trabalhadas"_s, 0, 2);
    for (int i = 0; i < kLinhas; ++i) {
        lbl_dia[i] = rotulo(u"lbl_dia%1"_s.arg(i + 1), QString(), i + 1, 0);
        lbl_batida[i] = rotulo(u"lbl_batida%1"_s.arg(i + 1), QString(), i + 1, 1);
        lbl_trabalhada[i] = rotulo(u"lbl_trabalhada%1"_s.arg(i + 1), QString(), i + 1, 2);
    }
    grade->setColumnStretch(1, 1);
    Pnl_Conteudo->layout()->addWidget(tabela);
    Montar();
}

void TFrm_DashMinhasBatidasFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_MinhasBatidas;
    Lbl_Titulo->setText(u"Minhas Batidas"_s);
}

void TFrm_DashMinhasBatidasFMX::onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
    TDashboardPeriodoTipo, const QString &pPeriodo, int pEmpresa)
{
    CarregarComCache(pTransaction, pQuery, pForce, pPeriodo, pEmpresa, [&] {
        TOtr_AtualizacaoApuracaoFuncionario apuracao;
        apuracao.FUsuario = FUsuario;
        ordered_json &dados = NovosDados();
        EmLeitura(pTransaction, [&] {
            apuracao.CarregarNaTransacao(pTransaction);
            TAbsMemDataSet &linhas = *apuracao.DataSet();
            for (int n = 1; !linhas.Eof() && n <= kLinhas; ++n, linhas.Next()) {
                dados[Chave("DIA", n)] = apuracao.Campo(u"DIA"_s)->Text().toStdString();
                dados[Chave("BATIDAS", n)] = apuracao.Campo(u"BATIDAS"_s)->Text().toStdString();
                dados[Chave("HORA_TRABALHADAS", n)]
                    = apuracao.Campo(u"HORA_TRABALHADAS"_s)->DisplayText().toStdString();
            }
        });
    });
}

void TFrm_DashMinhasBatidasFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    for (int i = 0; i < kLinhas; ++i) {
        lbl_dia[i]->setText(TextoDados(FMetaData, Chave("DIA", i + 1)));
        lbl_batida[i]->setText(TextoDados(FMetaData, Chave("BATIDAS", i + 1)));
        lbl_trabalhada[i]->setText(TextoDados(FMetaData, Chave("HORA_TRABALHADAS", i + 1)));
    }
}

// ---------------------------------------------------------------------------------------------
// "Banco de Horas"

TFrm_DashBancoHorasFMX::TFrm_DashBancoHorasFMX(QWidget *AOwner)
    : TFrm_ItemDashboardUsuarioFMX(AOwner)
    , Lbl_Saldo(Criar<TPNLabel>(u"Lbl_Saldo"_s, Pnl_Conteudo))
{
    Lbl_Saldo->setFont(Fonte(u"Segoe UI Light"_s, 60));
    Lbl_Saldo->setAlignment(Qt::AlignCenter);
    QPalette paleta = Lbl_Saldo->palette();
    paleta.setColor(QPalette::WindowText, Qt::black);
    Lbl_Saldo->setPalette(paleta);
    Pnl_Conteudo->layout()->addWidget(Lbl_Saldo);
    Montar();
}

void TFrm_DashBancoHorasFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_BancoHoras;
    Lbl_Titulo->setText(u"Banco de Horas"_s);
}

void TFrm_DashBancoHorasFMX::onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
    TDashboardPeriodoTipo, const QString &pPeriodo, int pEmpresa)
{
    CarregarComCache(pTransaction, pQuery, pForce, pPeriodo, pEmpresa, [&] {
        TOtr_AtualizacaoSaldoBancoHoras saldo;
        saldo.FUsuario = FUsuario;
        ordered_json &dados = NovosDados();
        EmLeitura(pTransaction, [&] {
            saldo.CarregarNaTransacao(pTransaction);
            dados["SALDO_ATUAL"] = saldo.Campo(u"SALDO_ATUAL"_s)->DisplayText().toStdString();
        });
    });
}

void TFrm_DashBancoHorasFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    Lbl_Saldo->setText(TextoDados(FMetaData, "SALDO_ATUAL"));
}
